// The arena's treasure: it drops items from dispensers and reports each item a user ship
// gathers. Treasure items are not in the game yet, so nothing is dropped and nothing gathered;
// the world screen already listens.
#pragma once

#include "engine/assets/reflection.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace varnholt {

class ItemDropTableInfo;
class ItemInfo;
class WorldItemDispenser;
class WorldUnitUser;

class ScreenWorldItemController : public engine::Component {
public:
    engine::Event<WorldUnitUser*, const ItemInfo*> itemCollectedEvent;

    // Nothing to drop until treasure items exist.
    void CreateFromDispenser(WorldItemDispenser*, const ItemDropTableInfo*) {}

    static void Reflect(engine::Reflector<ScreenWorldItemController>& r) {
        r.Name("ScreenWorldItemController");
    }
};

}  // namespace varnholt
