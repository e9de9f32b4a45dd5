/*
 * Drives a ring-shaped attack that spreads from a point, damages the units it reaches and pushes
 * them outwards. Create makes the object from its template and SetUp starts its clock and effects.
 * Update then widens the trigger collider, and OnTriggerEnter handles each unit the collider
 * meets. The object releases itself when its effect stops, or at full size if it has no effect.
 */
#include "game/world/abilities/WorldUnitAttackAreaExpand.h"

#include <algorithm>

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/system/vibration.h"
#include "game/app/App.h"
#include "game/app/AssetLoader.h"
#include "game/platform/audio/AudioController.h"
#include "game/world/ai/WorldUnitBaseTarget.h"
#include "game/world/movement/WorldUnitBaseMovement.h"
#include "game/world/weapons/WorldUnitAttack.h"

namespace varnholt {

using engine::Vector3;

void WorldUnitAttackAreaExpand::Reflect(engine::Reflector<WorldUnitAttackAreaExpand>& r) {
    using C = WorldUnitAttackAreaExpand;
    r.Name("WorldUnitAttackAreaExpand")
        .Field("waveOuterParticleSystem", &C::_waveOuterParticleSystem)
        .Field("waveInnerParticleSystem", &C::_waveInnerParticleSystem)
        .Field("stormParticleSystem", &C::_stormParticleSystem)
        .Field("vfx", &C::_vfx)
        .Field("separationForce", &C::_separationForce);
}

// Returns null when the template gives no object. The ring releases itself, so the caller must not
// count on the pointer staying valid.
WorldUnitAttackAreaExpand* WorldUnitAttackAreaExpand::Create(
    const UnitStatAttackAreaExpandValues& attackInfo, Vector3 startingPosition,
    eUnitTargetGroup ownTargetGroup, WorldUnitBaseTarget* origin) {
    auto* ring = AssetLoader::InstantiateObject<WorldUnitAttackAreaExpand>(
        attackInfo.worldTemplateReferenceId, startingPosition, engine::Quaternion::identity());
    if (ring) ring->SetUp(attackInfo, ownTargetGroup, origin);
    return ring;
}

// The template's own radius is remembered as the size from which the ring grows.
void WorldUnitAttackAreaExpand::Awake() {
    _hitCollider = GetComponent<engine::SphereCollider>();
    if (_hitCollider) _startRadius = _hitCollider->radius();
}

void WorldUnitAttackAreaExpand::SetUp(const UnitStatAttackAreaExpandValues& attackValues,
                                      eUnitTargetGroup ownGroup, WorldUnitBaseTarget* origin) {
    _attackValues = attackValues;
    _originTargetGroup = ownGroup;
    _origin = origin;
    _age = 0;
    float radius = static_cast<float>(attackValues.radius);
    // Start size is a diameter: an attack radius of 12 gives waves of size 24, while the storm's
    // shape gets a radius of 6.
    for (auto* wave : {_waveOuterParticleSystem.get(), _waveInnerParticleSystem.get()})
        if (wave) wave->SetStartSize(radius * 2);
    if (_stormParticleSystem) _stormParticleSystem->SetShapeRadius(radius * 0.5f);
    if (_vfx) {
        // Subscribed before Play, so the stop that releases the object cannot be missed.
        _vfx->stoppedEvent.Subscribe(this,
                                     [this] { AssetLoader::ReleaseInstantiate(gameObject()); });
        _vfx->Play();
    }
    engine::Vibration::Vibrate();
    if (auto* audio = App::audioController())
        audio->PlaySFX(eAudioSfxName::SpecialAreaOfEffectShockSfx);
}

void WorldUnitAttackAreaExpand::Update() {
    if (_age < 0 || !_hitCollider) return;
    _age += engine::Time::deltaTime();
    // Stays 0 through the delay, then rises to 1. With a start radius of 1 and an attack radius of
    // 9, t = 0.5 gives 1 + 8 * 0.5 = 5.
    float t = std::clamp((_age - kGrowDelay) / kGrowDuration, 0.0f, 1.0f);
    _hitCollider->SetRadius(_startRadius +
                            (static_cast<float>(_attackValues.radius) - _startRadius) * t);
    // The disabled collider also marks the growth as finished, so the lines below run once.
    if (_age < kGrowDelay + kGrowDuration || !_hitCollider->enabled()) return;
    // No new hits from here on, though the effect may still be playing; it then releases the
    // object when it stops.
    _hitCollider->SetEnabled(false);
    if (!_vfx) AssetLoader::ReleaseInstantiate(gameObject());
}

void WorldUnitAttackAreaExpand::OnTriggerEnter(engine::Collider& other) {
    if (_age < 0) return;
    WorldUnitBaseTarget* unit = WorldUnitBaseTarget::Of(other);
    // A unit is hit once per ring, even if it leaves the collider and enters again.
    if (!unit || std::find(_hitUnits.begin(), _hitUnits.end(), unit) != _hitUnits.end()) return;
    Vector3 position = unit->transform().position();
    // A unit whose damage is refused is neither pushed nor remembered, so a later entry can try
    // again.
    if (!WorldUnitAttack::TryApplyDamage(_originTargetGroup, *unit, _attackValues.damageValues,
                                         position, _origin.get()))
        return;
    if (auto* movement = unit->gameObject()->GetComponentInParent<WorldUnitBaseMovement>(true)) {
        Vector3 away = position - transform().position();
        // Dropping the height keeps the push level, whatever the difference in height between ring
        // and unit.
        away.y = 0;
        movement->ApplyForce(away.normalized() * _separationForce);
    }
    _hitUnits.emplace_back(unit);
}

}  // namespace varnholt
