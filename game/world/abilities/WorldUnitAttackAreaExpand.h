// The expanding shock ring: a free-standing sphere trigger that, after a short delay, grows from
// its authored radius to the attack's radius and is then switched off. Every enemy ship it
// touches is damaged and pushed away from the centre once, however many of its colliders
// enter. The device vibrates once when the ring is set up. The waves are drawn at the attack's
// size, and the ring goes when its effect's particles have stopped (at once after growing when
// it has no effect).
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/life.h"
#include "engine/physics/physics_types.h"
#include "game/defs/UnitStatValues.h"
#include "game/world/ai/UnitTargetGroup.h"

namespace engine {
class ParticleSystem;
class SphereCollider;
template <class T>
class Reflector;
}  // namespace engine

namespace varnholt {

class WorldUnitBaseTarget;

class WorldUnitAttackAreaExpand : public engine::Component, public engine::ITriggerListener {
public:
    static void Reflect(engine::Reflector<WorldUnitAttackAreaExpand>& r);

    static constexpr float kGrowDelay = 0.1f;
    static constexpr float kGrowDuration = 0.4f;

    // The template named by the values' `worldTemplateReferenceId`, at `startingPosition`
    // with no rotation and no parent; null when it has no ring.
    static WorldUnitAttackAreaExpand* Create(const UnitStatAttackAreaExpandValues& attackInfo,
                                             engine::Vector3 startingPosition,
                                             eUnitTargetGroup ownTargetGroup,
                                             WorldUnitBaseTarget* origin = nullptr);

    const std::vector<engine::Ref<WorldUnitBaseTarget>>& hitUnits() const { return _hitUnits; }
    float separationForce() const { return _separationForce; }

    // `origin` is the ship that set the ring off, for the record of who hit whom.
    void SetUp(const UnitStatAttackAreaExpandValues& attackValues, eUnitTargetGroup ownGroup,
               WorldUnitBaseTarget* origin = nullptr);
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::ParticleSystem> _waveOuterParticleSystem;
    engine::Ref<engine::ParticleSystem> _waveInnerParticleSystem;
    engine::Ref<engine::ParticleSystem> _stormParticleSystem;
    engine::Ref<engine::ParticleSystem> _vfx;
    engine::Ref<engine::SphereCollider> _hitCollider;
    std::vector<engine::Ref<WorldUnitBaseTarget>> _hitUnits;
    UnitStatAttackAreaExpandValues _attackValues;
    eUnitTargetGroup _originTargetGroup = eUnitTargetGroup::None;
    engine::Ref<WorldUnitBaseTarget> _origin;
    float _separationForce = 0;
    float _startRadius = 0;
    float _age = -1;  // seconds since set-up; below 0 before it
};

}  // namespace varnholt
