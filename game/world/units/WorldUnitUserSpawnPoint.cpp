/*
 * Ties a spawn point to the ship occupying it: a kill frees the point and starts the respawn wait,
 * while destruction without a kill only frees it.
 */
#include "game/world/units/WorldUnitUserSpawnPoint.h"

namespace varnholt {

void WorldUnitUserSpawnPoint::Link(WorldUnitUser* occupiedObj) {
    // The point is unlinked before the wait of 2 seconds begins.
    _killed = {occupiedObj->killedEvent, [this](WorldUnitUser*) {
                   Unlink();
                   BeginRespawning(kRespawnDelay);
               }};
    _destroyed = {occupiedObj->destroyedEvent, [this] { Unlink(); }};
    WorldSpawnPoint::Link(occupiedObj);
}

void WorldUnitUserSpawnPoint::Unlink() {
    _killed.Reset();
    _destroyed.Reset();
    WorldSpawnPoint::Unlink();
}

void WorldUnitUserSpawnPoint::Reflect(engine::Reflector<WorldUnitUserSpawnPoint>& r) {
    r.Name("WorldUnitUserSpawnPoint")
        .Field("spawnVfx", &WorldUnitUserSpawnPoint::_spawnVfxReference);
}

}  // namespace varnholt
