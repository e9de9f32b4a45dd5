#include "game/world/ai/WorldUnitBaseTarget.h"

#include <cmath>

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "game/defs/UnitStatValues.h"
#include "game/world/movement/WorldUnitBaseMovement.h"
#include "game/world/units/WorldUnitBaseHealth.h"

namespace varnholt {

std::span<const engine::EnumName<eUnitTargetGroup>> EnumNames(eUnitTargetGroup) {
    static constexpr engine::EnumName<eUnitTargetGroup> names[] = {
        {"None", eUnitTargetGroup::None},
        {"User", eUnitTargetGroup::User},
        {"Default", eUnitTargetGroup::Default}};
    return names;
}

void WorldUnitBaseTarget::Reflect(engine::Reflector<WorldUnitBaseTarget>& r) {
    r.Name("WorldUnitBaseTarget")
        .Field("targetGroup", &WorldUnitBaseTarget::_targetGroup)
        .Operation("SetGroup", &WorldUnitBaseTarget::SetGroup);
}

WorldUnitBaseTarget* WorldUnitBaseTarget::FindOfCollider(const engine::Collider& collider) {
    auto* health = collider.gameObject()->GetComponentInParent<WorldUnitBaseHealth>(true);
    return health ? health->gameObject()->GetComponentInChildren<WorldUnitBaseTarget>(true)
                  : nullptr;
}

int WorldUnitBaseTarget::RoundDamage(float damage) {
    return static_cast<int>(std::nearbyint(damage));  // the default rounding is to even
}

void WorldUnitBaseTarget::Awake() {
    _health = gameObject()->GetComponentInParent<WorldUnitBaseHealth>(true);
    _movement = gameObject()->GetComponentInParent<WorldUnitBaseMovement>(true);
}

engine::Vector3 WorldUnitBaseTarget::GetPosition() const {
    return _movement ? _movement->position() : transform().position();
}

engine::Vector3 WorldUnitBaseTarget::GetVelocity() const {
    return _movement ? _movement->velocity() : engine::Vector3::zero();
}

bool WorldUnitBaseTarget::IsAttackable(eUnitTargetGroup otherTargetGroup) const {
    return otherTargetGroup != _targetGroup && _health && _health->hp() > 0;
}

void WorldUnitBaseTarget::ApplyDamage(const UnitDamageValues& damageValues, engine::Vector3) {
    if (_health) _health->ApplyHealth(-static_cast<float>(RoundDamage(damageValues.damage)));
}

}  // namespace varnholt
