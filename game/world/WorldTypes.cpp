#include "game/world/WorldTypes.h"

#include "engine/assets/reflection.h"
#include "game/world/BattleDefs.h"

namespace varnholt {

void RegisterBattleDefinitionTypes() {
    engine::RegisterType<BattlePlunderInfo>();
    engine::RegisterType<BattleRulesetPlunderInfo>();
}

void RegisterWorldTypes() { RegisterBattleDefinitionTypes(); }

}  // namespace varnholt
