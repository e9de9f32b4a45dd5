/*
 * Keeps a ship sailing from one random mesh point to the next. TryCalculateNewPath plots a path
 * and hands it to the follower, and FixedUpdate calls it when the follower has no path, is on its
 * last leg, or the watch reports the ship held. _pathInfo doubles as the mark by which the patrol
 * knows its own path on a follower it shares.
 */
#include "game/world/ai/WorldUnitBaseAIFollowRandomPath.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/nav/nav_mesh.h"
#include "game/world/ai/NavMeshRandomPointGenerator.h"
#include "game/world/ai/WorldPause.h"
#include "game/world/movement/WorldUnitBaseMovement.h"
#include "game/world/movement/WorldUnitBaseMovementFollowPath.h"

namespace varnholt {

void WorldUnitBaseAIFollowRandomPath::Reflect(
    engine::Reflector<WorldUnitBaseAIFollowRandomPath>& r) {
    r.Name("WorldUnitBaseAIFollowRandomPath")
        .Operation("StartFollow", &WorldUnitBaseAIFollowRandomPath::StartFollow)
        .Operation("StopFollow", &WorldUnitBaseAIFollowRandomPath::StopFollow)
        .Operation("TryCalculateNewPath", &WorldUnitBaseAIFollowRandomPath::TryCalculateNewPath);
}

void WorldUnitBaseAIFollowRandomPath::Awake() {
    _movement = gameObject()->GetComponentInParent<WorldUnitBaseMovement>(true);
    _followPath = GetComponent<WorldUnitBaseMovementFollowPath>();
}

// Clears the follower's path and nothing else: the next FixedUpdate would plot a new one, so the
// component has to be switched off for the stop to last.
void WorldUnitBaseAIFollowRandomPath::StopFollow() {
    if (_followPath) _followPath->SetPath(nullptr);
}

bool WorldUnitBaseAIFollowRandomPath::TryCalculateNewPath() {
    const engine::NavMesh* mesh = engine::NavMesh::active();
    if (WorldPause::isPaused() || !mesh || !_movement || !_followPath) return false;
    engine::Vector3 from = _movement->position();
    engine::NavMeshPath navPath;
    mesh->CalculatePath(from, NavMeshRandomPointGenerator::GetRandomPointOnNavMesh(), navPath);
    // A partial path is refused before anything is changed; FixedUpdate tries again with another
    // point on its next step if the ship still needs a path.
    if (navPath.status != engine::NavMeshPathStatus::PathComplete) return false;
    _pathInfo =
        std::make_shared<const PlottedPathInfo>(PlottedPathInfo::CreateFromNavMesh(from, navPath));
    _followPath->SetPath(_pathInfo);
    _held.Reset();
    return true;
}

void WorldUnitBaseAIFollowRandomPath::FixedUpdate() {
    WorldUnitBaseMovementFollowPath* follow = _followPath.get();
    if (!follow) return;
    // Whose path it is does not matter here: one set by other code is also replaced once its last
    // point is targeted.
    if (!follow->IsFollowingPath() || follow->IsTargetingEndOfPath()) {
        TryCalculateNewPath();
        return;
    }
    // Only its own path: a chase sailing the same follower answers for its own.
    if (follow->path() != _pathInfo || !_movement) {
        _held.Reset();
        return;
    }
    if (_held.Watch(_movement->position(), engine::Time::fixedDeltaTime())) TryCalculateNewPath();
}

}  // namespace varnholt
