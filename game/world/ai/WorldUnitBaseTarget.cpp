/*
 * Links a collider that was struck to the ship's health. Of finds the target from the collider,
 * and ApplyDamage shows the hit and takes the points from the health component that Awake looked
 * up. The hp and attackable checks read that same component, so until Awake has found one the ship
 * counts as having 0 points and cannot be attacked.
 */
#include "game/world/ai/WorldUnitBaseTarget.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/app/App.h"
#include "game/defs/UnitStatValues.h"
#include "game/platform/audio/AudioController.h"
#include "game/world/movement/WorldUnitBaseMovement.h"
#include "game/world/units/IWorldUnitHealth.h"
#include "game/world/vfx/VfxController.h"

namespace varnholt {

using engine::Vector3;

void WorldUnitBaseTarget::Reflect(engine::Reflector<WorldUnitBaseTarget>& r) {
    r.Name("WorldUnitBaseTarget")
        .Field("vfxHit", &WorldUnitBaseTarget::_vfxHit)
        .Field("targetGroup", &WorldUnitBaseTarget::_targetGroup)
        .Operation("SetGroup", &WorldUnitBaseTarget::SetGroup);
}

void WorldUnitBaseTarget::Awake() {
    // Climbs from this object towards the root and keeps the first component that implements the
    // health interface, so the nearest one wins.
    for (engine::Transform* t = &transform(); t && !_health; t = t->parent())
        for (const auto& c : t->gameObject()->components())
            if (dynamic_cast<IWorldUnitHealth*>(c.get())) {
                _health = c.get();
                break;
            }
    _movement = gameObject()->GetComponentInParent<WorldUnitBaseMovement>(true);
}

IWorldUnitHealth* WorldUnitBaseTarget::health() const {
    // The reference is held as a plain Component, so the interface has to be cast for again; an
    // empty reference gives null.
    return dynamic_cast<IWorldUnitHealth*>(_health.get());
}

float WorldUnitBaseTarget::hp() const {
    IWorldUnitHealth* h = health();
    return h ? h->hp() : 0;
}

Vector3 WorldUnitBaseTarget::GetVelocity() const {
    WorldUnitBaseMovement* movement = _movement.get();
    return movement ? movement->velocity() : Vector3::zero();
}

bool WorldUnitBaseTarget::IsAttackable(eUnitTargetGroup otherTargetGroup) const {
    // Groups are compared for equality alone, so two ships that both have None cannot attack each
    // other.
    return otherTargetGroup != _targetGroup && hp() > 0;
}

void WorldUnitBaseTarget::ApplyDamage(const UnitDamageValues& damageValues, Vector3 hitPosition) {
    VfxController::TryCreateVfx(_vfxHit, hitPosition, engine::Quaternion::identity());
    if (_targetGroup != eUnitTargetGroup::User)
        if (AudioController* audio = App::audioController())
            audio->Play3DSFX(eAudioSfxName::TargetHitSfx, &transform(), kHitSoundVolume);
    // Halves round to even: 2.5 takes 2 hit points, 3.5 takes 4.
    if (IWorldUnitHealth* h = health())
        h->ApplyHealth(-static_cast<float>(engine::Mathf::RoundToInt(damageValues.damage)));
}

WorldUnitBaseTarget* WorldUnitBaseTarget::Of(engine::Collider& collider) {
    // The body is searched downwards because the target sits on a child of the hull, possibly
    // beside the collider rather than above it. A body without a target falls through to the
    // upward search.
    if (engine::Rigidbody* body = collider.attachedRigidbody())
        if (auto* target = body->gameObject()->GetComponentInChildren<WorldUnitBaseTarget>())
            return target;
    return collider.gameObject()->GetComponentInParent<WorldUnitBaseTarget>();
}

}  // namespace varnholt
