/*
 * Fires a projectile from the muzzle with the cannon's current attack values. The own target
 * supplies both the group the shot fights for and the shooter it reports; after Create the shot
 * flies on its own and the cannon keeps no hold on it.
 */
#include "game/world/weapons/WorldUnitAttackTriggerProjectile.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "game/world/weapons/WorldUnitAttackProjectile.h"

namespace varnholt {

using engine::Vector3;

void WorldUnitAttackTriggerProjectile::Reflect(
    engine::Reflector<WorldUnitAttackTriggerProjectile>& r) {
    r.Name("WorldUnitAttackTriggerProjectile")
        .Base<WorldUnitAttackTrigger>()
        .Field("projectileOrigin", &WorldUnitAttackTriggerProjectile::_projectileOrigin)
        .Field("projectileSpeed", &WorldUnitAttackTriggerProjectile::_projectileSpeed)
        .Field("projectileGravityDelay", &WorldUnitAttackTriggerProjectile::_projectileGravityDelay)
        .Field("attackValues", &WorldUnitAttackTriggerProjectile::_attackValues);
}

engine::Transform& WorldUnitAttackTriggerProjectile::projectileOrigin() const {
    engine::Transform* origin = _projectileOrigin.get();
    return origin ? *origin : transform();
}

void WorldUnitAttackTriggerProjectile::Trigger() {
    engine::Transform& muzzle = projectileOrigin();
    Vector3 direction = muzzle.forward();
    // Without a vertical part the shot keeps the muzzle's height until its gravity delay runs out;
    // with the default delay of 0 it falls from the first step.
    direction.y = 0;
    WorldUnitAttackProjectile::Create(_attackValues, muzzle.position(), ownTargetGroup(),
                                      direction * _projectileSpeed, _projectileGravityDelay,
                                      ownTarget());
}

}  // namespace varnholt
