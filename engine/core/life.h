// Weak handles: a Ref answers whether its target still exists.
#pragma once

#include <memory>

namespace engine {

// Shared between an object and every handle to it; the object clears `alive` when it is gone.
struct LifeToken {
    bool alive = true;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // Any T whose class carries a life token (objects and components do).
    Ref(T* target) : _target(target), _life(target ? target->lifeToken() : nullptr) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : _target(other.get()), _life(other.lifeToken()) {}

    // The target, or nullptr once it has been destroyed.
    T* get() const { return _life && _life->alive ? _target : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }
    const std::shared_ptr<LifeToken>& lifeToken() const { return _life; }
    void reset() {
        _target = nullptr;
        _life.reset();
    }

private:
    T* _target = nullptr;
    std::shared_ptr<LifeToken> _life;
};

}  // namespace engine
