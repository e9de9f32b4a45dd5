#include "game/world/weapons/WorldUnitAttack.h"

#include "game/world/ai/WorldUnitBaseTarget.h"

namespace varnholt {

bool WorldUnitAttack::TryApplyDamage(eUnitTargetGroup ownTargetGroup, WorldUnitBaseTarget& target,
                                     const UnitDamageValues& damageValues,
                                     engine::Vector3 hitPosition, WorldUnitBaseTarget* attacker) {
    if (!target.IsAttackable(ownTargetGroup)) return false;
    // Before the damage, which may sink it: whoever sank a ship is its last attacker.
    if (attacker) target.SetLastAttacker(attacker);
    target.ApplyDamage(damageValues, hitPosition);
    return true;
}

}  // namespace varnholt
