#include "game/world/weapons/WorldUnitAttack.h"

#include "game/world/ai/WorldUnitBaseTarget.h"

namespace varnholt {

bool WorldUnitAttack::TryApplyDamage(eUnitTargetGroup ownTargetGroup, WorldUnitBaseTarget& target,
                                     const UnitDamageValues& damageValues,
                                     engine::Vector3 hitPosition) {
    if (!target.IsAttackable(ownTargetGroup)) return false;
    target.ApplyDamage(damageValues, hitPosition);
    return true;
}

}  // namespace varnholt
