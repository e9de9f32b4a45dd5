// What is aimed at and hit on a ship: on a child of the hull, whose health and movement it
// finds among its parents. A ship is the object that carries the health; its target is the
// first one among that object's children.
#pragma once

#include "engine/core/component.h"
#include "engine/core/life.h"
#include "engine/core/math.h"
#include "game/world/ai/eUnitTargetGroup.h"

namespace engine {
class Collider;
template <class T>
class Reflector;
}  // namespace engine

namespace varnholt {

class UnitDamageValues;
class WorldUnitBaseHealth;
class WorldUnitBaseMovement;

class WorldUnitBaseTarget : public engine::Component {
public:
    static void Reflect(engine::Reflector<WorldUnitBaseTarget>& r);

    // The target of the ship a collider belongs to, or null (islands, shots).
    static WorldUnitBaseTarget* FindOfCollider(const engine::Collider& collider);
    // Damage of `damage` removes round(`damage`) hit points, halves to even: 2.5 removes 2,
    // 3.5 removes 4.
    static int RoundDamage(float damage);

    eUnitTargetGroup targetGroup() const { return _targetGroup; }
    WorldUnitBaseHealth* health() const { return _health.get(); }
    WorldUnitBaseMovement* movement() const { return _movement.get(); }

    void SetGroup(eUnitTargetGroup targetGroup) { _targetGroup = targetGroup; }
    // The ship's position: its body's, or this object's without movement.
    engine::Vector3 GetPosition() const;
    engine::Vector3 GetVelocity() const;
    // Another group and hit points left.
    bool IsAttackable(eUnitTargetGroup otherTargetGroup) const;
    void ApplyDamage(const UnitDamageValues& damageValues, engine::Vector3 hitPosition);

protected:
    void Awake() override;

private:
    eUnitTargetGroup _targetGroup = eUnitTargetGroup::None;
    engine::Ref<WorldUnitBaseHealth> _health;
    engine::Ref<WorldUnitBaseMovement> _movement;
};

}  // namespace varnholt
