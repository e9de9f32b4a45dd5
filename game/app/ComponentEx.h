// Hierarchy lookups with the game's own rules.
#pragma once

#include "engine/core/game_object.h"

namespace varnholt {

class ComponentEx {
public:
    // From the component's object (or its parent with `excludeSelf`) upwards; a level counts
    // when `includeInactive` is set or the object is itself switched on; switched-off levels are
    // skipped, not ending the search.
    template <class T>
    static T* GetComponentInParent(const engine::Component& component, bool includeInactive,
                                   bool excludeSelf) {
        engine::Transform* level = &component.transform();
        if (excludeSelf) level = level->parent();
        for (; level; level = level->parent()) {
            engine::GameObject* go = level->gameObject();
            if (!includeInactive && !go->activeSelf()) continue;
            if (T* found = go->GetComponent<T>()) return found;
        }
        return nullptr;
    }
};

}  // namespace varnholt
