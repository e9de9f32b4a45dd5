// Owns one instance of a catalogued template (the object itself, or a component T of it) and
// gives it back through AssetLoader::ReleaseInstantiate when the handle goes. Move-only and as
// cheap as a weak reference, for instances that come and go every second (shots, treasure,
// effects, sprites of the interface). An instance destroyed by someone else is simply not
// there any more: the handle then gives back nothing.
//
//   InstanceHandle<WorldEffect> _splash{AssetLoader::InstantiateObject<WorldEffect>(key, parent)};
#pragma once

#include <type_traits>

#include "engine/core/game_object.h"
#include "engine/core/owned_ref.h"
#include "game/app/AssetLoader.h"

namespace varnholt {

struct InstanceRelease {
    template <class T>
    void operator()(T* instance) const {
        if constexpr (std::is_same_v<T, engine::GameObject>)
            AssetLoader::ReleaseInstantiate(instance);
        else
            AssetLoader::ReleaseInstantiate(instance->gameObject());
    }
};

template <class T = engine::GameObject>
class InstanceHandle : public engine::OwnedRef<T, InstanceRelease> {
public:
    InstanceHandle() = default;
    // Takes over an instance made by AssetLoader::InstantiateObject (null: none).
    explicit InstanceHandle(T* instance) : engine::OwnedRef<T, InstanceRelease>(instance, {}) {}
};

}  // namespace varnholt
