/*
 * Passes the stored attack values and the own ship to WorldUnitAttackBoost::Create; without a ship
 * or its movement no boost is made, and the result is not kept.
 */
#include "game/world/abilities/WorldUnitAttackTriggerBoost.h"

#include "engine/assets/reflection.h"
#include "game/world/abilities/WorldUnitAttackBoost.h"

namespace varnholt {

void WorldUnitAttackTriggerBoost::Reflect(engine::Reflector<WorldUnitAttackTriggerBoost>& r) {
    r.Name("WorldUnitAttackTriggerBoost")
        .Base<WorldUnitAttackTrigger>()
        .Field("attackValues", &WorldUnitAttackTriggerBoost::_attackValues);
}

void WorldUnitAttackTriggerBoost::Trigger() {
    WorldUnitAttackBoost::Create(_attackValues, ownTarget());
}

}  // namespace varnholt
