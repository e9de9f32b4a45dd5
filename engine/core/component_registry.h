// The enabled components of one kind in a world, in the order they were enabled. A component
// that derives from RegisteredComponent<T> joins in OnEnable and leaves in OnDisable (which also
// runs before it is destroyed), so a system that visits every such component each frame reads
// this list instead of walking the hierarchy with casts.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class ComponentRegistryBase {
public:
    virtual ~ComponentRegistryBase() = default;

protected:
    static size_t NextId();
};

template <class T>
class ComponentRegistry final : public ComponentRegistryBase {
public:
    const std::vector<T*>& all() const { return _items; }
    void Add(T* component) { _items.push_back(component); }
    void Remove(T* component) { std::erase(_items, component); }

    // This kind's slot in a world's registries.
    static size_t id() {
        static const size_t id = NextId();
        return id;
    }

private:
    std::vector<T*> _items;
};

}  // namespace engine
