// The one rule for a hit: a ship of another group with hit points left takes the damage.
#pragma once

#include "engine/core/math.h"
#include "game/world/ai/UnitTargetGroup.h"

namespace varnholt {

class UnitDamageValues;
class WorldUnitBaseTarget;

class WorldUnitAttack {
public:
    // False, and nothing happens, for the own group's ships and for ships already at 0. The
    // attacker's ship, when given, is remembered by the target as the last to hit it.
    static bool TryApplyDamage(eUnitTargetGroup ownTargetGroup, WorldUnitBaseTarget& target,
                               const UnitDamageValues& damageValues, engine::Vector3 hitPosition,
                               WorldUnitBaseTarget* attacker = nullptr);
};

}  // namespace varnholt
