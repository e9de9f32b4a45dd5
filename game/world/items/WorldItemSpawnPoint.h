// A place where one treasure item of a given kind appears when the point is switched on (by an
// activator or a timeline cue). It asks its owner (the item controller) to create the item,
// then links it: the item is tossed to the point plus `spawnDropPositionOffset` (or stays on
// the point when that is zero) and gathers within `gatheringRange`. Once the item is
// collected the point is depleted; it never places another by itself.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/life.h"
#include "engine/core/math.h"
#include "game/defs/InfoAssets.h"
#include "game/defs/ItemInfo.h"

namespace engine {
template <class T>
class Reflector;
}  // namespace engine

namespace varnholt {

class WorldItem;
class WorldUnitUser;

class WorldItemSpawnPoint : public engine::Component {
public:
    static void Reflect(engine::Reflector<WorldItemSpawnPoint>& r);

    engine::Event<WorldItemSpawnPoint*> requestSpawnEvent;
    engine::Event<WorldItemSpawnPoint*, WorldItem*> requestDespawnEvent;
    engine::Event<WorldItemSpawnPoint*, WorldItem*> linkedEvent;
    engine::Event<WorldItemSpawnPoint*, WorldItem*> unlinkedEvent;
    engine::Event<WorldItemSpawnPoint*> depletedEvent;

    const ItemInfo* itemInfo() const { return _itemInfo.get(); }
    WorldItem* occupied() const { return _occupied.get(); }
    bool isActive() const { return _isActive; }
    engine::Vector3 spawnDropPositionOffset() const { return _spawnDropPositionOffset; }
    float gatheringRange() const { return _gatheringRange; }

    // Ignored while active; places an item when the point holds none. There is no spawn
    // effect for treasure, so every spawn is immediate.
    void SetActive(bool forceImmediateSpawn);
    // Ignored while inactive; with `isClearOccupied` the item is taken away.
    void SetInactive(bool isClearOccupied);
    void Link(WorldItem* item);
    void Unlink();

private:
    void OccupiedCollectedHandler();

    InfoRef<ItemInfo> _itemInfo;
    engine::Vector3 _spawnDropPositionOffset;
    bool _spawnDropApplyRotation = false;
    float _gatheringRange = 15;

    engine::Ref<WorldItem> _occupied;
    engine::ScopedSubscription<WorldItem*, WorldUnitUser*> _occupiedCollected;
    engine::ScopedSubscription<> _occupiedDestroyed;
    bool _isActive = false;
};

}  // namespace varnholt
