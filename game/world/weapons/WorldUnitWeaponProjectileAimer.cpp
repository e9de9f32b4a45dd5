/*
 * Replaces the base aimer's straight line to the target with a lead. It adds up the shot's speed,
 * asks TrajectoryMath for a launch velocity that meets the moving target, and hands only its
 * direction to the base class, which does the turning.
 */
#include "game/world/weapons/WorldUnitWeaponProjectileAimer.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "game/world/ai/WorldUnitBaseTarget.h"
#include "game/world/movement/WorldUnitBaseMovement.h"
#include "game/world/weapons/TrajectoryMath.h"
#include "game/world/weapons/WorldUnitAttackTriggerProjectile.h"

namespace varnholt {

using engine::Vector3;

void WorldUnitWeaponProjectileAimer::Reflect(engine::Reflector<WorldUnitWeaponProjectileAimer>& r) {
    r.Name("WorldUnitWeaponProjectileAimer")
        .Base<WorldUnitWeaponAimer>()
        .Field("mainProjectileTrigger", &WorldUnitWeaponProjectileAimer::_mainProjectileTrigger)
        .Field("useMovementVelocity", &WorldUnitWeaponProjectileAimer::_useMovementVelocity)
        .Operation("SetUseOfMovementVelocity",
                   &WorldUnitWeaponProjectileAimer::SetUseOfMovementVelocity);
}

void WorldUnitWeaponProjectileAimer::UpdateAimTargetUnit() {
    WorldUnitAttackTriggerProjectile* trigger = _mainProjectileTrigger.get();
    // Without a projectile trigger there is no speed to lead with, so the aim falls back to the
    // target's present position.
    if (!trigger) return WorldUnitWeaponAimer::UpdateAimTargetUnit();
    _projectileSpeed = trigger->projectileSpeed();
    // Adds the ship's speed as a plain number, whatever its course: a shot at 40 from a ship at 5
    // counts as 45.
    if (_useMovementVelocity)
        if (WorldUnitBaseMovement* ship = unit()) _projectileSpeed += ship->velocity().magnitude();
    // Not checked for null because the base FixedUpdate calls this only with a live target.
    WorldUnitBaseTarget* target = targetUnit();
    Vector3 velocity;
    if (TrajectoryMath::PredictiveAim(transform().position(), _projectileSpeed,
                                      target->transform().position(), target->GetVelocity(),
                                      velocity))
        SetTargetRotationAlong(velocity.normalized());
}

}  // namespace varnholt
