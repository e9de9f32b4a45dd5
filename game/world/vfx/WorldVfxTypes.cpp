#include "game/world/vfx/WorldVfxTypes.h"

#include "engine/assets/reflection.h"
#include "game/world/vfx/CollisionColliderListener.h"
#include "game/world/vfx/TriggerColliderListener.h"

namespace varnholt {

void RegisterWorldVfxTypes() {
    engine::RegisterType<CollisionColliderListener>();
    engine::RegisterType<TriggerColliderListener>();
}

}  // namespace varnholt
