/*
 * Moves a shot from launch to release. Create instantiates the template and hands the launch data
 * to SetUp, which primes the integration state that FixedUpdate then advances step by step.
 * Trigger touches arrive through TryCollide, which applies the damage rule and shows the collision
 * effect. Falling below sea level and hitting something both end in Destroy, and the released flag
 * it sets stops later steps and touches from acting.
 */
#include "game/world/weapons/WorldUnitAttackProjectile.h"

#include <algorithm>
#include <utility>

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_reflection.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "game/app/AssetLoader.h"
#include "game/world/ai/WorldUnitBaseTarget.h"
#include "game/world/vfx/VfxController.h"
#include "game/world/weapons/WorldUnitAttack.h"

namespace varnholt {

using engine::Quaternion;
using engine::Vector3;

void WorldUnitAttackProjectile::Reflect(engine::Reflector<WorldUnitAttackProjectile>& r) {
    r.Name("WorldUnitAttackProjectile")
        .Field("hitLayerMask", &WorldUnitAttackProjectile::_hitLayerMask)
        .Field("vfxTrail", &WorldUnitAttackProjectile::_vfxTrail)
        .Field("vfxCollision", &WorldUnitAttackProjectile::_vfxCollision)
        .Operation("Destroy", &WorldUnitAttackProjectile::Destroy);
}

WorldUnitAttackProjectile* WorldUnitAttackProjectile::Create(
    const UnitStatAttackProjectileValues& attackValues, Vector3 startingPosition,
    eUnitTargetGroup ownTargetGroup, Vector3 velocity, float gravityDelay,
    WorldUnitBaseTarget* shooter) {
    auto* projectile = AssetLoader::InstantiateObject<WorldUnitAttackProjectile>(
        attackValues.worldTemplateReferenceId, startingPosition, Quaternion::identity());
    if (projectile)
        projectile->SetUp(ownTargetGroup, attackValues.damageValues, velocity, gravityDelay,
                          shooter);
    return projectile;
}

void WorldUnitAttackProjectile::Awake() { _rigidbody = GetComponent<engine::Rigidbody>(); }

// The body is preferred because FixedUpdate moves the shot through it; the transform serves when
// there is none.
Vector3 WorldUnitAttackProjectile::position() const {
    engine::Rigidbody* body = _rigidbody.get();
    return body ? body->position() : transform().position();
}

void WorldUnitAttackProjectile::SetUp(eUnitTargetGroup ownTargetGroup,
                                      const UnitDamageValues& damageValues, Vector3 velocity,
                                      float gravityDelay, WorldUnitBaseTarget* shooter) {
    _originTargetGroup = ownTargetGroup;
    _shooter = shooter;
    // The shot keeps its own copy, so a level change on the cannon does not alter shots already in
    // flight.
    _damageValues = damageValues;
    // Equal to the current position, so the first step carries no earlier displacement and only
    // the impulse moves the shot.
    _lastPosition = position();
    _impulse = velocity;
    _delayGravityCountdown = gravityDelay;
    // The trail follows in physics steps, as the shot moves, and outlives it as it fades.
    if (!_vfxTrail.empty())
        if (VfxController* vfx = VfxController::instance())
            vfx->CreateVfx(_vfxTrail, position(), Quaternion::identity(), &transform(), true,
                           Vector3::zero());
}

void WorldUnitAttackProjectile::FixedUpdate() {
    if (_released) return;
    const float dt = engine::Time::deltaTime();
    const Vector3 p = position();
    if (p.y < kSeaLevelRelease) return Destroy();
    // Position Verlet: the last step's displacement carries on; the launch velocity enters once.
    Vector3 next = p + (p - _lastPosition) + _impulse * dt;
    // Counted down before the test, so a delay of 0 brings gravity in on the first step. A delay
    // of 0.05 with steps of 0.02 leaves 0.03, 0.01, then 0: gravity starts on the third step.
    _delayGravityCountdown = std::max(_delayGravityCountdown - dt, 0.f);
    if (_delayGravityCountdown <= 0) next += engine::PhysicsWorld::Gravity() * (dt * dt);
    if (engine::Rigidbody* body = _rigidbody.get())
        body->MovePosition(next);
    else
        transform().SetPosition(next);
    // Must hold the position before the move: the next step reads its speed from the difference. A
    // launch at 20 with steps of 0.02 moves 0.4 in the first step, and that 0.4 repeats after the
    // impulse is cleared. This relies on equal steps.
    _lastPosition = p;
    _impulse = Vector3::zero();
}

void WorldUnitAttackProjectile::TryCollide(engine::Collider& other) {
    // Shots crossing in flight pass each other.
    if (other.GetComponent<WorldUnitAttackProjectile>()) return;
    if (_released || !_hitLayerMask.Contains(other.layer())) {
        if (!_released) Destroy();
        return;
    }
    // Something in the mask without a target, such as an obstacle, skips the damage and goes
    // straight to the effect and the release.
    if (WorldUnitBaseTarget* target = WorldUnitBaseTarget::Of(other)) {
        // Own ships and sunk ones are flown through.
        if (!WorldUnitAttack::TryApplyDamage(_originTargetGroup, *target, _damageValues,
                                             other.transform().position(), _shooter.get()))
            return;
    }
    VfxController::TryCreateVfx(_vfxCollision, position(), Quaternion::identity());
    Destroy();
}

void WorldUnitAttackProjectile::Destroy() {
    // Sets the flag and tests its old value in one go, so two touches in the same step release the
    // instance once.
    if (std::exchange(_released, true)) return;
    AssetLoader::ReleaseInstantiate(gameObject());
}

}  // namespace varnholt
