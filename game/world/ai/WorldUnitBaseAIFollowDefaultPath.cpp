/*
 * Sails a ship in two legs: a plotted way back to its route or origin, then the route itself.
 * StartFollow puts the first leg on the path follower and sets _isReturning; FixedUpdate waits
 * until the follower targets the last point of its path, then swaps in the route or ends the
 * patrol there. _followed holds the path set here, which tells the patrol's own path from one that
 * other code put on the same follower.
 */
#include "game/world/ai/WorldUnitBaseAIFollowDefaultPath.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/world/movement/WorldUnitBaseMovement.h"
#include "game/world/movement/WorldUnitBaseMovementFollowPath.h"

namespace varnholt {

using engine::Vector3;

namespace {
constexpr float kAtOriginDistance = 0.01f;
}  // namespace

void WorldUnitBaseAIFollowDefaultPath::Reflect(
    engine::Reflector<WorldUnitBaseAIFollowDefaultPath>& r) {
    r.Name("WorldUnitBaseAIFollowDefaultPath")
        .Operation("StartFollow", &WorldUnitBaseAIFollowDefaultPath::StartFollow)
        .Operation("StopFollow", &WorldUnitBaseAIFollowDefaultPath::StopFollow)
        .Event("followEndedEvent", &WorldUnitBaseAIFollowDefaultPath::followEndedEvent);
}

void WorldUnitBaseAIFollowDefaultPath::Awake() {
    _movement = gameObject()->GetComponentInParent<WorldUnitBaseMovement>(true);
    _followPath = GetComponent<WorldUnitBaseMovementFollowPath>();
    // Needs _movement resolved first, since OwnPosition falls back to this object's transform
    // without it.
    _originPosition = OwnPosition();
}

Vector3 WorldUnitBaseAIFollowDefaultPath::OwnPosition() const {
    return _movement ? _movement->position() : transform().position();
}

// With _isReturning cleared, the next time the follower targets the end of its path counts as the
// end of the patrol, not of the way back.
void WorldUnitBaseAIFollowDefaultPath::FollowRoute() {
    _isReturning = false;
    _followPath->SetPath(_pathInfo);
    _followed = _followPath->path();
}

void WorldUnitBaseAIFollowDefaultPath::StartFollow() {
    if (!_followPath) return;
    if (_pathInfo) {
        _isReturning = true;
        _followPath->SetPathToPosition(_pathInfo->GetClosetPositionOnPath(OwnPosition()));
        // Already on the route (no way there is needed), or no way there at all: take the
        // route itself rather than drifting without a path.
        if (!_followPath->IsFollowingPath() || _followPath->IsTargetingEndOfPath()) FollowRoute();
        _followed = _followPath->path();
        return;
    }
    // Without a route, a ship within 0.01 of its origin counts as home, and no path is plotted.
    if (Vector3::Distance(OwnPosition(), _originPosition) <= kAtOriginDistance) return;
    _isReturning = true;
    _followPath->SetPathToPosition(_originPosition);
    _followed = _followPath->path();
}

void WorldUnitBaseAIFollowDefaultPath::StopFollow() {
    _isReturning = false;
    _followed = nullptr;
    if (_followPath) _followPath->SetPath(nullptr);
    // Raised last, so listeners find the path already cleared.
    followEndedEvent.Invoke(_pathInfo ? _pathInfo->GetClosetPositionOnPath(OwnPosition())
                                      : _originPosition);
}

void WorldUnitBaseAIFollowDefaultPath::FixedUpdate() {
    WorldUnitBaseMovementFollowPath* follow = _followPath.get();
    if (!follow || !follow->IsFollowingPath()) return;
    if (!follow->IsTargetingEndOfPath()) {
        // Held fast on its own way (pushed against land or another hull): plan it afresh from
        // where the ship now is.
        bool own = _followed && follow->path() == _followed;
        if (!own || !_movement) {
            _held.Reset();
        } else if (_held.Watch(_movement->position(), engine::Time::fixedDeltaTime())) {
            // This also covers a ship stuck on the route itself: it heads for the route's nearest
            // point again.
            StartFollow();
        }
        return;
    }
    if (_isReturning && _pathInfo) {
        FollowRoute();
        return;
    }
    // Read while the path is still set; the movement then sails the last stretch to this point
    // without a path.
    Vector3 end = follow->targetPosition();
    follow->SetPath(nullptr);
    if (_movement) _movement->SetTargetPosition(end);
    _isReturning = false;
}

}  // namespace varnholt
