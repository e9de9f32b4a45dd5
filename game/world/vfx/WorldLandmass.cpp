/*
 * Raises the hit effect at the first contact point of each collision that begins, unrotated
 * whatever the slope of the land.
 */
#include "game/world/vfx/WorldLandmass.h"

#include "engine/assets/reflection.h"
#include "game/world/vfx/VfxController.h"

namespace varnholt {

void WorldLandmass::Reflect(engine::Reflector<WorldLandmass>& r) {
    r.Name("WorldLandmass").Field("vfxHit", &WorldLandmass::_vfxHit);
}

void WorldLandmass::OnCollisionEnter(const engine::Collision& collision) {
    // front() on an empty list is undefined, so a collision without contacts raises no effect.
    if (collision.contacts.empty()) return;
    VfxController::TryCreateVfx(_vfxHit, collision.contacts.front().point,
                                engine::Quaternion::identity());
}

}  // namespace varnholt
