/*
 * Registers the battle world's types with the engine's reflection. The screens and the battle
 * records are named here directly, while each submodule registers its own types through one
 * function.
 */
#include "game/world/WorldTypes.h"

#include "engine/assets/reflection.h"
#include "game/world/BattleDefs.h"
#include "game/world/ScreenWorldCameraProjectionCentreAlign.h"
#include "game/world/ScreenWorldPlunder.h"
#include "game/world/abilities/WorldAbilityTypes.h"
#include "game/world/ai/WorldAiTypes.h"
#include "game/world/hud/HudTypes.h"
#include "game/world/items/WorldItemsTypes.h"
#include "game/world/movement/WorldMovementTypes.h"
#include "game/world/scripting/WorldScriptingTypes.h"
#include "game/world/units/UnitTypes.h"
#include "game/world/vfx/WorldVfxTypes.h"
#include "game/world/weapons/WorldWeaponsTypes.h"

namespace varnholt {

// Separate from the full registration so that the battle records can be registered without the
// scene components.
void RegisterBattleDefinitionTypes() {
    engine::RegisterType<BattlePlunderInfo>();
    engine::RegisterType<BattleRulesetPlunderInfo>();
}

void RegisterWorldTypes() {
    // Included here, so a caller of the full registration gets the battle records as well.
    RegisterBattleDefinitionTypes();
    engine::RegisterType<ScreenWorld>();
    engine::RegisterType<ScreenWorldPlunder>();
    engine::RegisterType<ScreenWorldCameraProjectionCentreAlign>();
    RegisterWorldMovementTypes();
    RegisterWorldAiTypes();
    RegisterWorldWeaponsTypes();
    RegisterWorldAbilityTypes();
    RegisterUnitTypes();
    RegisterWorldItemsTypes();
    RegisterWorldVfxTypes();
    RegisterHudTypes();
    RegisterWorldScriptingTypes();
}

}  // namespace varnholt
