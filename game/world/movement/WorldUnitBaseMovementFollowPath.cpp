/*
 * Steers a ship along a path by aiming at a point some way ahead on it. SetPath picks the nearest
 * segment, switches the drive to sailing and sets the first heading; from then on each physics
 * step moves the aim point and turns the ship towards it. The two point indexes and the direction
 * carry the progress from step to step, so the whole path is not searched again. SetPathToPosition
 * feeds the same route with a path from the navigation mesh.
 */
#include "game/world/movement/WorldUnitBaseMovementFollowPath.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/nav/nav_mesh.h"
#include "game/app/MathEx.h"
#include "game/world/movement/WorldUnitBaseMovement.h"

namespace varnholt {

using engine::Quaternion;
using engine::Vector3;

namespace {
constexpr float kEndOfPathDistance = 0.01f;
}  // namespace

void WorldUnitBaseMovementFollowPath::Reflect(
    engine::Reflector<WorldUnitBaseMovementFollowPath>& r) {
    r.Name("WorldUnitBaseMovementFollowPath")
        .Field("lookAheadDistance", &WorldUnitBaseMovementFollowPath::_lookAheadDistance);
}

void WorldUnitBaseMovementFollowPath::Awake() {
    _movement = gameObject()->GetComponentInParent<WorldUnitBaseMovement>(true);
}

void WorldUnitBaseMovementFollowPath::SetPath(PathPtr path) {
    if (path && !path->IsPathValid()) path = nullptr;
    // Compares pointers, so handing over the same path again keeps the progress, while an equal
    // path in another object starts afresh.
    if (path == _path) return;
    _lastTargetPointIndex = 0;
    _targetPointIndex = 0;
    _pathDirection = 1;
    _targetPosition = Vector3::zero();
    _path = std::move(path);
    WorldUnitBaseMovement* movement = _movement.get();
    if (!movement) return;
    if (!_path) {
        movement->SetDefaultPositionMovement(0);
        return;
    }
    _path->GetClosetSegmentOnPath(movement->position(), _lastTargetPointIndex, _targetPointIndex);
    RefreshLookAheadTargetPosition();
    movement->SetDefaultPositionMovement(1);
    HeadForTarget();
}

bool WorldUnitBaseMovementFollowPath::SetPathToPosition(Vector3 position) {
    const engine::NavMesh* mesh = engine::NavMesh::active();
    WorldUnitBaseMovement* movement = _movement.get();
    if (!mesh || !movement) return false;
    engine::NavMeshPath navPath;
    mesh->CalculatePath(movement->position(), position, navPath);
    // A partial route is refused, and the path being followed stays as it was.
    if (navPath.status != engine::NavMeshPathStatus::PathComplete) return false;
    SetPath(std::make_shared<const PlottedPathInfo>(
        PlottedPathInfo::CreateFromNavMesh(movement->position(), navPath)));
    return true;
}

bool WorldUnitBaseMovementFollowPath::IsTargetingEndOfPath() const {
    if (!_path || _path->loopType == eLoopType::Loop) return false;
    // Tests the aim point and not the ship, so this can be true while the ship still has some way
    // to go.
    return Vector3::Distance(_targetPosition, _path->points.back()) < kEndOfPathDistance;
}

void WorldUnitBaseMovementFollowPath::RefreshLookAheadTargetPosition() {
    WorldUnitBaseMovement* movement = _movement.get();
    if (!_path || !movement) return;
    Vector3 p = movement->position();
    Vector3 c = MathEx::ClosestPositionOnLine(_path->GetPointPosition(_lastTargetPointIndex),
                                              _path->GetPointPosition(_targetPointIndex), p);
    _targetPosition = c;
    // The distance back to the path uses up look-ahead. With a look-ahead of 10, a ship 4 units
    // off has 6 left to spend along the path; one 10 or more off heads straight for the nearest
    // point.
    float remaining = _lookAheadDistance - Vector3::Distance(p, c);
    // Bounded: a closed path shorter than the look-ahead (or of coincident points) would wrap
    // round for ever.
    for (int steps = 2 * _path->pointCount() + 2; remaining > 0 && steps > 0; --steps) {
        Vector3 next = _path->GetPointPosition(_targetPointIndex);
        float d = Vector3::Distance(next, c);
        if (remaining - d < 0) {
            // With 6 left and the next point 8 away, the aim lies 6/8 of the way there. This
            // branch needs d above a positive remainder, so d is not zero.
            _targetPosition = c + (next - c) * (remaining / d);
            return;
        }
        // The indexes advance when the aim passes a point, before the ship gets there, so the next
        // step measures from the new segment. At the end of a None path both stay on the last
        // point.
        _lastTargetPointIndex = _targetPointIndex;
        if (!_path->GetNextPointIndex(_lastTargetPointIndex, _targetPointIndex, _pathDirection))
            return;
        c = next;
        remaining -= d;
    }
}

void WorldUnitBaseMovementFollowPath::HeadForTarget() {
    WorldUnitBaseMovement* movement = _movement.get();
    Vector3 toward = _targetPosition - movement->position();
    toward.y = 0;  // the sea is flat: the heading is a yaw only
    // A ship on its aim point has no direction to take, so the last heading stands.
    if (toward.sqrMagnitude() > 1e-10f)
        movement->SetTargetRotation(Quaternion::LookRotation(toward));
}

void WorldUnitBaseMovementFollowPath::FixedUpdate() {
    if (!_path || !_movement) return;
    RefreshLookAheadTargetPosition();
    // Repeated every step because the drive cuts the stored target down to its clamp.
    HeadForTarget();
}

}  // namespace varnholt
