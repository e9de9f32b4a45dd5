// The arena's treasure: it creates the items (tossed out of a sunk ship's dispenser, or placed
// by the item spawn points below it), owns them until they are collected or the arena goes,
// and reports each item a captain's ship gathers with the ship and the item's kind.
#pragma once

#include <vector>

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/life.h"
#include "engine/core/math.h"

namespace varnholt {

class ItemDropTableInfo;
class ItemInfo;
class WorldItem;
class WorldItemDispenser;
class WorldItemSpawnPoint;
class WorldUnitUser;
template <class T>
class WorldSpawnPoint;

class ScreenWorldItemController : public engine::Component {
public:
    static void Reflect(engine::Reflector<ScreenWorldItemController>& r);

    engine::Event<WorldUnitUser*, const ItemInfo*> itemCollectedEvent;

    const std::vector<WorldItemSpawnPoint*>& itemSpawnPoints() const { return _itemSpawnPoints; }
    int itemCount() const { return static_cast<int>(_items.size()); }
    std::vector<WorldItem*> items() const;

    // Below the controller, Idle, its model turned to `rotation`; null when the kind has no
    // template.
    WorldItem* CreateItem(const ItemInfo* itemInfo, engine::Vector3 position,
                          engine::Quaternion rotation);
    void RemoveItem(WorldItem* worldItem);
    void CollectItem(WorldUnitUser* userUnit, WorldItem* worldItem);
    // One item per kind of the table's drop, each tossed to its own random point.
    void CreateFromDispenser(WorldItemDispenser* dispenser, const ItemDropTableInfo* dropTableInfo);
    void SetSpawnPointsActive(const std::vector<WorldItemSpawnPoint*>& spawnPoints);
    void SetSpawnPointsInactive(const std::vector<WorldItemSpawnPoint*>& spawnPoints,
                                bool isClearOccupied);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct LiveItem {
        engine::Ref<WorldItem> item;
        engine::ScopedSubscription<WorldItem*, WorldUnitUser*> collect;
    };
    struct SpawnPointLinks {
        engine::ScopedSubscription<WorldSpawnPoint<WorldItem>*> spawn;
        engine::ScopedSubscription<WorldSpawnPoint<WorldItem>*, WorldItem*> despawn;
    };

    void SpawnPointSpawnHandler(WorldItemSpawnPoint* spawnPoint);

    std::vector<WorldItemSpawnPoint*> _itemSpawnPoints;
    std::vector<SpawnPointLinks> _spawnPointLinks;
    std::vector<LiveItem> _items;
};

}  // namespace varnholt
