/*
 * Registers the abilities module's components with the engine in one call, which the world's
 * registration makes along with those of the other modules.
 */
#include "game/world/abilities/WorldAbilityTypes.h"

#include "engine/assets/reflection.h"
#include "game/world/abilities/WorldUnitAttackAreaExpand.h"
#include "game/world/abilities/WorldUnitAttackBoost.h"
#include "game/world/abilities/WorldUnitAttackTriggerAreaExpand.h"
#include "game/world/abilities/WorldUnitAttackTriggerBoost.h"
#include "game/world/abilities/WorldUnitSpecial.h"
#include "game/world/abilities/WorldUnitSpecialPlayerInput.h"

namespace varnholt {

// A new ability component needs its own line here to be registered with the rest.
void RegisterWorldAbilityTypes() {
    engine::RegisterType<WorldUnitAttackAreaExpand>();
    engine::RegisterType<WorldUnitAttackBoost>();
    engine::RegisterType<WorldUnitAttackTriggerAreaExpand>();
    engine::RegisterType<WorldUnitAttackTriggerBoost>();
    engine::RegisterType<WorldUnitSpecial>();
    engine::RegisterType<WorldUnitSpecialPlayerInput>();
}

}  // namespace varnholt
