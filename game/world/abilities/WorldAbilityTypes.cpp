#include "game/world/abilities/WorldAbilityTypes.h"

#include "engine/assets/reflection.h"
#include "game/world/abilities/WorldUnitAttackAreaExpand.h"
#include "game/world/abilities/WorldUnitAttackBoost.h"
#include "game/world/abilities/WorldUnitSpecial.h"
#include "game/world/abilities/WorldUnitSpecialPlayerInput.h"

namespace varnholt {

void RegisterWorldAbilityTypes() {
    engine::RegisterType<WorldUnitAttackAreaExpand>();
    engine::RegisterType<WorldUnitAttackBoost>();
    engine::RegisterType<WorldUnitSpecial>();
    engine::RegisterType<WorldUnitSpecialPlayerInput>();
}

}  // namespace varnholt
