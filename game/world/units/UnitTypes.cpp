/*
 * Makes the ship parts, spawn points and effects known to the engine's reflection, one type per
 * call.
 */
#include "game/world/units/UnitTypes.h"

#include "engine/assets/reflection.h"
#include "game/world/units/ScreenWorldUnitController.h"
#include "game/world/units/WorldTimedCues.h"
#include "game/world/units/WorldUnitBase.h"
#include "game/world/units/WorldUnitControl.h"
#include "game/world/units/WorldUnitDamageSmoke.h"
#include "game/world/units/WorldUnitNpcSpawnPoint.h"
#include "game/world/units/WorldUnitSinking.h"
#include "game/world/units/WorldUnitUserSpawnPoint.h"

namespace varnholt {

// The template WorldSpawnPoint<T> is not in the list; its two concrete points are, each with its
// own Reflect. A type that is named in authored data needs its line here, and its header must be
// included above because RegisterType needs the complete type.
void RegisterUnitTypes() {
    engine::RegisterType<ScreenWorldUnitController>();
    engine::RegisterType<WorldUnitUser>();
    engine::RegisterType<WorldUnitNpc>();
    engine::RegisterType<WorldUnitBase>();
    engine::RegisterType<WorldUnitControl>();
    engine::RegisterType<WorldUnitControlTrigger>();
    engine::RegisterType<WorldUnitDamageSmoke>();
    engine::RegisterType<WorldUnitUserSpawnPoint>();
    engine::RegisterType<WorldUnitNpcSpawnPoint>();
    engine::RegisterType<WorldSpawnVfx>();
    engine::RegisterType<WorldUnitSinking>();
    engine::RegisterType<WorldTimedCues>();
}

}  // namespace varnholt
