/*
 * Registers the treasure components with the engine one type at a time; a component added to this
 * module needs its own include and its own line here.
 */
#include "game/world/items/WorldItemsTypes.h"

#include "engine/assets/reflection.h"
#include "game/world/items/ScreenWorldItemController.h"
#include "game/world/items/WorldItem.h"
#include "game/world/items/WorldItemDispenser.h"
#include "game/world/items/WorldItemSpawnPoint.h"
#include "game/world/items/WorldItemUI.h"

namespace varnholt {

void RegisterWorldItemsTypes() {
    engine::RegisterType<ScreenWorldItemController>();
    engine::RegisterType<WorldItem>();
    engine::RegisterType<WorldItemDispenser>();
    engine::RegisterType<WorldItemSpawnPoint>();
    engine::RegisterType<WorldItemUI>();
}

}  // namespace varnholt
