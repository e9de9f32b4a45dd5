#include "game/world/items/WorldItemSpawnPoint.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "game/world/items/WorldItem.h"

namespace varnholt {

void WorldItemSpawnPoint::Reflect(engine::Reflector<WorldItemSpawnPoint>& r) {
    r.Name("WorldItemSpawnPoint")
        .Field("itemInfo", &WorldItemSpawnPoint::_itemInfo)
        .Field("spawnDropPositionOffset", &WorldItemSpawnPoint::_spawnDropPositionOffset)
        .Field("spawnDropApplyRotation", &WorldItemSpawnPoint::_spawnDropApplyRotation)
        .Field("gatheringRange", &WorldItemSpawnPoint::_gatheringRange)
        .Operation("SetActive", &WorldItemSpawnPoint::SetActive)
        .Operation("SetInactive", &WorldItemSpawnPoint::SetInactive)
        .Event("depletedEvent", &WorldItemSpawnPoint::depletedEvent);
}

void WorldItemSpawnPoint::SetActive(bool) {
    if (_isActive) return;
    _isActive = true;
    if (!occupied()) requestSpawnEvent.Invoke(this);
}

void WorldItemSpawnPoint::SetInactive(bool isClearOccupied) {
    if (!_isActive) return;
    _isActive = false;
    if (isClearOccupied && occupied()) requestDespawnEvent.Invoke(this, occupied());
}

void WorldItemSpawnPoint::Link(WorldItem* item) {
    _occupied = item;
    item->transform().SetParent(&transform(), true);
    // The controller subscribed when it created the item, so it removes the item first.
    _occupiedCollected = {item->requestCollectEvent,
                          [this](WorldItem*, WorldUnitUser*) { OccupiedCollectedHandler(); }};
    _occupiedDestroyed = {item->destroyedEvent, [this] { Unlink(); }};
    if (_spawnDropPositionOffset != engine::Vector3::zero())
        item->SetStateDropping(transform().position() + _spawnDropPositionOffset,
                               _spawnDropApplyRotation);
    item->SetGatheringRange(_gatheringRange);
    linkedEvent.Invoke(this, item);
}

void WorldItemSpawnPoint::Unlink() {
    WorldItem* item = occupied();
    if (!item) return;
    _occupiedCollected.Reset();
    _occupiedDestroyed.Reset();
    unlinkedEvent.Invoke(this, item);
    _occupied = nullptr;
}

void WorldItemSpawnPoint::OccupiedCollectedHandler() {
    Unlink();
    depletedEvent.Invoke(this);
}

}  // namespace varnholt
