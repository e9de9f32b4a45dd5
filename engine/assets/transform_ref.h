// A transform authored by its object's id (mount points and the like); a transform is not
// destroyed apart from its object, so the object's handle guards it.
#pragma once

#include "engine/core/game_object.h"

namespace engine {

struct TransformRef {
    Ref<GameObject> object;
    Transform* get() const { return object ? &object->transform() : nullptr; }
    Transform* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
};

}  // namespace engine
