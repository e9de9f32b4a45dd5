/*
 * Registers everything the weapons module offers to data files in one call: the physics layers
 * first, then each type with the engine. The Reflect functions of the types supply the names,
 * fields, operations and events that data can refer to.
 */
#include "game/world/weapons/WorldWeaponsTypes.h"

#include "engine/assets/reflection.h"
#include "game/world/weapons/BattlePhysicsLayers.h"
#include "game/world/weapons/WeaponTimelineMarkers.h"
#include "game/world/weapons/WorldUnitAttackProjectile.h"
#include "game/world/weapons/WorldUnitAttackTriggerArea.h"
#include "game/world/weapons/WorldUnitAttackTriggerCollision.h"
#include "game/world/weapons/WorldUnitAttackTriggerProjectile.h"
#include "game/world/weapons/WorldUnitWeapon.h"
#include "game/world/weapons/WorldUnitWeaponAIInput.h"
#include "game/world/weapons/WorldUnitWeaponPlayerAimerVisuals.h"
#include "game/world/weapons/WorldUnitWeaponPlayerInput.h"
#include "game/world/weapons/WorldUnitWeaponProjectileAimer.h"
#include "game/world/weapons/WorldUnitWeaponReloader.h"

namespace varnholt {

// A new weapon type that data files should name needs its own line here, and its Reflect function
// must give it a name.
void RegisterWorldWeaponsTypes() {
    BattlePhysicsLayers::Register();
    engine::RegisterType<TimelineWeaponTriggerMarker>();
    engine::RegisterType<TimelineWeaponAimerPauseMarker>();
    engine::RegisterType<WorldUnitWeapon>();
    engine::RegisterType<WorldUnitWeaponReloader>();
    // The plain aimer is listed ahead of WorldUnitWeaponProjectileAimer, whose Reflect names it as
    // its base.
    engine::RegisterType<WorldUnitWeaponAimer>();
    engine::RegisterType<WorldUnitWeaponProjectileAimer>();
    engine::RegisterType<WorldUnitWeaponPlayerInput>();
    engine::RegisterType<WorldUnitWeaponAIInput>();
    engine::RegisterType<WorldUnitWeaponPlayerAimerVisuals>();
    engine::RegisterType<WorldUnitAttackTriggerProjectile>();
    engine::RegisterType<WorldUnitAttackTriggerArea>();
    engine::RegisterType<WorldUnitAttackTriggerCollision>();
    engine::RegisterType<WorldUnitAttackProjectile>();
}

}  // namespace varnholt
