/*
 * Hands the attack values, this object's current position and the own ship with its side to
 * WorldUnitAttackAreaExpand::Create, and keeps no hold on the ring, which then runs by itself.
 */
#include "game/world/abilities/WorldUnitAttackTriggerAreaExpand.h"

#include "engine/assets/reflection.h"
#include "game/world/abilities/WorldUnitAttackAreaExpand.h"

namespace varnholt {

void WorldUnitAttackTriggerAreaExpand::Reflect(
    engine::Reflector<WorldUnitAttackTriggerAreaExpand>& r) {
    r.Name("WorldUnitAttackTriggerAreaExpand")
        .Base<WorldUnitAttackTrigger>()
        .Field("attackValues", &WorldUnitAttackTriggerAreaExpand::_attackValues);
}

void WorldUnitAttackTriggerAreaExpand::Trigger() {
    WorldUnitAttackAreaExpand::Create(_attackValues, transform().position(), ownTargetGroup(),
                                      ownTarget());
}

}  // namespace varnholt
