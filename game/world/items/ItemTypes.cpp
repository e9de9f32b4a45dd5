/*
 * Registers the item controller and the dispenser with the engine, so both can be created by type.
 */
#include "game/world/items/ItemTypes.h"

#include "engine/assets/reflection.h"
#include "game/world/items/ScreenWorldItemController.h"
#include "game/world/items/WorldItemDispenser.h"

namespace varnholt {

void RegisterItemTypes() {
    engine::RegisterType<ScreenWorldItemController>();
    engine::RegisterType<WorldItemDispenser>();
}

}  // namespace varnholt
