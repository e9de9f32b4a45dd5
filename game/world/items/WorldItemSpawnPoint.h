// A place where one treasure item of a given kind appears when the point is switched on (by an
// activator or a timeline cue). It asks its owner (the item controller) to create the item,
// then links it: the item is tossed to the point plus `spawnDropPositionOffset` (or stays on
// the point when that is zero) and gathers within `gatheringRange`. Once the item is
// collected the point is depleted; it never places another by itself.
#pragma once

#include "engine/assets/fwd.h"
#include "engine/core/event.h"
#include "engine/core/life.h"
#include "engine/core/math.h"
#include "game/defs/InfoAssets.h"
#include "game/defs/ItemInfo.h"
#include "game/world/items/WorldItem.h"
#include "game/world/units/WorldSpawnPoint.h"

namespace varnholt {

class WorldUnitUser;

class WorldItemSpawnPoint : public WorldSpawnPoint<WorldItem> {
public:
    static void Reflect(engine::Reflector<WorldItemSpawnPoint>& r);

    engine::Event<WorldItemSpawnPoint*> depletedEvent;

    const ItemInfo* itemInfo() const { return _itemInfo.get(); }
    engine::Vector3 spawnDropPositionOffset() const { return _spawnDropPositionOffset; }
    float gatheringRange() const { return _gatheringRange; }

    void Link(WorldItem* item) override;
    void Unlink() override;

private:
    void OccupiedCollectedHandler();

    InfoRef<ItemInfo> _itemInfo;
    engine::Vector3 _spawnDropPositionOffset;
    bool _spawnDropApplyRotation = false;
    float _gatheringRange = 15;

    engine::ScopedSubscription<WorldItem*, WorldUnitUser*> _occupiedCollected;
    engine::ScopedSubscription<> _occupiedDestroyed;
};

}  // namespace varnholt
