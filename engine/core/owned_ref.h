// A weak handle that owns: when it goes, is reset or takes another target, it hands its target,
// if that still exists, to `Release`. Move-only, and no heavier than a Ref (plus the releaser's
// state, if any). The asset and template-instance handles are built on it.
#pragma once

#include <utility>

#include "engine/core/life.h"

namespace engine {

template <class T, class Release>
class OwnedRef {
public:
    OwnedRef() = default;
    OwnedRef(T* target, Release release) : _target(target), _release(std::move(release)) {}
    ~OwnedRef() { Reset(); }

    OwnedRef(const OwnedRef&) = delete;
    OwnedRef& operator=(const OwnedRef&) = delete;
    OwnedRef(OwnedRef&& other) noexcept
        : _target(std::exchange(other._target, nullptr)), _release(std::move(other._release)) {}
    OwnedRef& operator=(OwnedRef&& other) noexcept {
        if (this != &other) {
            Reset();
            _target = std::exchange(other._target, nullptr);
            _release = std::move(other._release);
        }
        return *this;
    }

    bool valid() const { return _target.get() != nullptr; }
    explicit operator bool() const { return valid(); }
    T* get() const { return _target.get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

    // Gives the target back now; the handle is empty afterwards.
    void Reset() {
        T* target = _target.get();
        _target.reset();
        if (target) _release(target);
    }

private:
    Ref<T> _target;
    [[no_unique_address]] Release _release{};
};

}  // namespace engine
