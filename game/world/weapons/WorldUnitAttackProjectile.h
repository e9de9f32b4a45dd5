// A cannonball in flight: moved by its own integration on a kinematic body, straight for its
// gravity delay and then falling under the world's gravity. Its first touch of something in
// its hit mask ends it: a ship of another group takes the damage, and the splash shows where
// it struck. Ships the damage rule refuses (own group, already sunk) are flown through.
#pragma once

#include "engine/assets/asset_reference.h"
#include "engine/core/component.h"
#include "engine/core/life.h"
#include "engine/core/math.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/physics_types.h"
#include "game/defs/UnitStatValues.h"
#include "game/world/ai/UnitTargetGroup.h"

namespace varnholt {

class WorldUnitBaseTarget;

class WorldUnitAttackProjectile : public engine::Component, public engine::ITriggerListener {
public:
    static void Reflect(engine::Reflector<WorldUnitAttackProjectile>& r);

    // A shot sunk below this height has fallen into the sea.
    static constexpr float kSeaLevelRelease = -0.1f;

    // A new shot from the template the values name, at `startingPosition`; null when the
    // template is missing or holds no projectile. `shooter` is the firing ship's target, for
    // the record of who hit whom.
    static WorldUnitAttackProjectile* Create(const UnitStatAttackProjectileValues& attackValues,
                                             engine::Vector3 startingPosition,
                                             eUnitTargetGroup ownTargetGroup,
                                             engine::Vector3 velocity, float gravityDelay,
                                             WorldUnitBaseTarget* shooter = nullptr);
    void SetUp(eUnitTargetGroup ownTargetGroup, const UnitDamageValues& damageValues,
               engine::Vector3 velocity, float gravityDelay,
               WorldUnitBaseTarget* shooter = nullptr);
    // Gives the shot back to the catalogue.
    void Destroy();

    eUnitTargetGroup originTargetGroup() const { return _originTargetGroup; }
    float delayGravityCountdown() const { return _delayGravityCountdown; }
    engine::Vector3 position() const;

    void TryCollide(engine::Collider& other);
    void OnTriggerEnter(engine::Collider& other) override { TryCollide(other); }

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    engine::LayerMask _hitLayerMask;
    engine::AssetReference _vfxTrail;
    engine::AssetReference _vfxCollision;
    engine::Ref<engine::Rigidbody> _rigidbody;
    eUnitTargetGroup _originTargetGroup = eUnitTargetGroup::None;
    engine::Ref<WorldUnitBaseTarget> _shooter;
    UnitDamageValues _damageValues;
    engine::Vector3 _lastPosition;
    engine::Vector3 _impulse;
    float _delayGravityCountdown = 0;
    bool _released = false;
};

}  // namespace varnholt
