/*
 * Ties the point to the item standing on it. Link listens for the item's collection and
 * destruction, starts the toss, sets the range and then lets the base class record the item;
 * Unlink drops both subscriptions before the base class forgets it. Collection unlinks and raises
 * depletedEvent, while destruction without collection just frees the point.
 */
#include "game/world/items/WorldItemSpawnPoint.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"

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

void WorldItemSpawnPoint::Link(WorldItem* item) {
    // The controller subscribed when it created the item, so it removes the item first.
    _occupiedCollected = {item->requestCollectEvent,
                          [this](WorldItem*, WorldUnitUser*) { OccupiedCollectedHandler(); }};
    _occupiedDestroyed = {item->destroyedEvent, [this] { Unlink(); }};
    if (_spawnDropPositionOffset != engine::Vector3::zero())
        item->SetStateDropping(transform().position() + _spawnDropPositionOffset,
                               _spawnDropApplyRotation);
    item->SetGatheringRange(_gatheringRange);
    WorldSpawnPoint::Link(item);
}

void WorldItemSpawnPoint::Unlink() {
    _occupiedCollected.Reset();
    _occupiedDestroyed.Reset();
    WorldSpawnPoint::Unlink();
}

// Unlinks before raising the event, so a listener that links a new item here from depletedEvent
// does not have that link cleared afterwards.
void WorldItemSpawnPoint::OccupiedCollectedHandler() {
    Unlink();
    depletedEvent.Invoke(this);
}

}  // namespace varnholt
