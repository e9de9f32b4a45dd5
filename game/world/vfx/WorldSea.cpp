/*
 * Raises a splash for each collider that enters the sea's trigger.
 */
#include "game/world/vfx/WorldSea.h"

#include "engine/assets/reflection.h"
#include "engine/physics/collider.h"
#include "game/world/vfx/VfxController.h"

namespace varnholt {

void WorldSea::Reflect(engine::Reflector<WorldSea>& r) {
    r.Name("WorldSea").Field("vfxHit", &WorldSea::_vfxHit);
}

void WorldSea::OnTriggerEnter(engine::Collider& other) {
    engine::Vector3 at = other.transform().position();
    // Only the height is replaced: a collider at (3, -0.4, 7) splashes at (3, 0, 7).
    VfxController::TryCreateVfx(_vfxHit, {at.x, kSurfaceHeight, at.z},
                                engine::Quaternion::identity());
}

}  // namespace varnholt
