// The part of a ship that is aimed at and hit (on a child of the hull): its group, where it
// is, how fast it goes, and the hit itself (effect, sound, lost hit points).
#pragma once

#include "engine/assets/asset_reference.h"
#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/core/life.h"
#include "engine/core/math.h"
#include "engine/physics/fwd.h"
#include "game/world/ai/UnitTargetGroup.h"

namespace varnholt {

class IWorldUnitHealth;
class UnitDamageValues;
class WorldUnitBaseMovement;

class WorldUnitBaseTarget : public engine::Component {
public:
    static void Reflect(engine::Reflector<WorldUnitBaseTarget>& r);

    // Volume of the hit sound on ships that are not the users'.
    static constexpr float kHitSoundVolume = 0.3f;

    eUnitTargetGroup targetGroup() const { return _targetGroup; }
    void SetGroup(eUnitTargetGroup targetGroup) { _targetGroup = targetGroup; }
    // The hull's health, or null on a ship without one.
    IWorldUnitHealth* health() const;
    // 0 without health.
    float hp() const;
    bool IsAlive() const { return hp() > 0; }
    // The ship's velocity, or zero without movement.
    engine::Vector3 GetVelocity() const;
    // A ship of another group with hit points left.
    bool IsAttackable(eUnitTargetGroup otherTargetGroup) const;
    // The ship that hit this one last, while it exists; what the run's tally credits a sinking to.
    WorldUnitBaseTarget* lastAttacker() const { return _lastAttacker.get(); }
    void SetLastAttacker(WorldUnitBaseTarget* attacker) { _lastAttacker = attacker; }
    // The hit effect at `hitPosition`, the hit sound, then round(damage) hit points lost.
    void ApplyDamage(const UnitDamageValues& damageValues, engine::Vector3 hitPosition);

    // The target of the ship a collider belongs to: the ship's body's, else one above the
    // collider; null for anything that is not a ship.
    static WorldUnitBaseTarget* Of(engine::Collider& collider);

protected:
    void Awake() override;

private:
    engine::AssetReference _vfxHit;
    eUnitTargetGroup _targetGroup = eUnitTargetGroup::None;
    engine::Ref<engine::Component> _health;
    engine::Ref<WorldUnitBaseMovement> _movement;
    engine::Ref<WorldUnitBaseTarget> _lastAttacker;
};

}  // namespace varnholt
