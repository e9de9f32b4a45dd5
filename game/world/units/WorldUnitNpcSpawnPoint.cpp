/*
 * Ties one NPC ship to its point and passes deaths down from leader to escorts. When a leader's
 * ship is killed, its point raises occupiedUnitKilledEvent, and each enabled escort point kills
 * its own ship through the health component. That death raises the escort point's event in turn,
 * so a chain of nested points sinks from the top down.
 */
#include "game/world/units/WorldUnitNpcSpawnPoint.h"

#include "engine/core/game_object.h"
#include "game/world/ai/WorldUnitBaseAIFollowDefaultPath.h"
#include "game/world/units/WorldUnitBase.h"
#include "game/world/units/WorldUnitBaseHealth.h"

namespace varnholt {

void WorldUnitNpcSpawnPoint::Awake() {
    // The search starts at the parent object, so a point cannot come up as its own leader.
    engine::Transform* parent = transform().parent();
    _parentSpawnPoint =
        parent ? parent->gameObject()->GetComponentInParent<WorldUnitNpcSpawnPoint>(true) : nullptr;
}

void WorldUnitNpcSpawnPoint::OnEnable() {
    if (WorldUnitNpcSpawnPoint* parent = _parentSpawnPoint.get())
        _parentKilled = {parent->occupiedUnitKilledEvent, [this] { KillOccupiedUnit(); }};
}

void WorldUnitNpcSpawnPoint::Link(WorldUnitNpc* occupiedObj) {
    if (_parentSpawnPoint) occupiedObj->MarkAsChild();
    // Unlinking comes first, so listeners of depletedEvent find the point empty. The escorts are
    // told last.
    _killed = {occupiedObj->killedEvent, [this](WorldUnitNpc*) {
                   Unlink();
                   depletedEvent.Invoke(this);
                   occupiedUnitKilledEvent.Invoke();
               }};
    // A ship that is removed without being killed only empties the point: no depletedEvent, and
    // the escorts stay.
    _destroyed = {occupiedObj->destroyedEvent, [this] { Unlink(); }};
    if (WorldPath* path = _pathToFollow.get())
        if (auto* patrol =
                occupiedObj->gameObject()->GetComponentInChildren<WorldUnitBaseAIFollowDefaultPath>(
                    true))
            patrol->SetDefaultPath(path->path());
    // Comes last, so the patrol path and both subscriptions are in place when linkedEvent is
    // raised.
    WorldSpawnPoint::Link(occupiedObj);
}

void WorldUnitNpcSpawnPoint::Unlink() {
    _killed.Reset();
    _destroyed.Reset();
    WorldSpawnPoint::Unlink();
}

// Goes through Kill rather than damage, so an invincible escort sinks too. An empty point or a
// ship without hull or health is passed over.
void WorldUnitNpcSpawnPoint::KillOccupiedUnit() {
    WorldUnitNpc* npc = occupied();
    WorldUnitBase* base = npc ? npc->Base() : nullptr;
    if (WorldUnitBaseHealth* health = base ? base->health() : nullptr) health->Kill();
}

void WorldUnitNpcSpawnPoint::Reflect(engine::Reflector<WorldUnitNpcSpawnPoint>& r) {
    r.Name("WorldUnitNpcSpawnPoint")
        .Field("spawnVfx", &WorldUnitNpcSpawnPoint::_spawnVfxReference)
        .Field("unitInfo", &WorldUnitNpcSpawnPoint::_unitInfo)
        .Field("targetGroup", &WorldUnitNpcSpawnPoint::_targetGroup)
        .Field("unitLevelOffset", &WorldUnitNpcSpawnPoint::_unitLevelOffset)
        .Field("pathToFollow", &WorldUnitNpcSpawnPoint::_pathToFollow);
}

}  // namespace varnholt
