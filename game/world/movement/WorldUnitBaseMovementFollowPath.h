// Steers a ship along a path by a point `lookAheadDistance` ahead of it on the path: every
// physics step the heading is set towards that point, while the drive sails at full value.
// The AI behaviours give it their paths; the path segment followed runs from the last target
// point to the target point.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/life.h"
#include "engine/core/math.h"
#include "game/world/movement/PlottedPathInfo.h"

namespace varnholt {

class WorldUnitBaseMovement;

class WorldUnitBaseMovementFollowPath : public engine::Component {
public:
    static void Reflect(engine::Reflector<WorldUnitBaseMovementFollowPath>& r);

    using PathPtr = std::shared_ptr<const PlottedPathInfo>;

    WorldUnitBaseMovement* movement() const { return _movement.get(); }
    const PathPtr& path() const { return _path; }
    float lookAheadDistance() const { return _lookAheadDistance; }
    void SetLookAheadDistance(float distance) { _lookAheadDistance = distance; }
    int pathDirection() const { return _pathDirection; }
    int targetPointIndex() const { return _targetPointIndex; }
    int lastTargetPointIndex() const { return _lastTargetPointIndex; }
    // The look-ahead point.
    engine::Vector3 targetPosition() const { return _targetPosition; }

    bool IsFollowingPath() const { return _path != nullptr; }
    // Nothing when `path` is already followed. None (or a path of fewer than two points) drops
    // the path and cruises at the slowest drive; a path sails at full drive from its segment
    // nearest to the ship.
    void SetPath(PathPtr path);
    // Plans a navigation path to `position`; an incomplete one (unreachable) changes nothing.
    // False when no complete path was found.
    bool SetPathToPosition(engine::Vector3 position);
    bool IsTargetingEndOfPath() const;
    void RefreshLookAheadTargetPosition();

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void HeadForTarget();

    float _lookAheadDistance = 5;
    engine::Ref<WorldUnitBaseMovement> _movement;
    PathPtr _path;
    int _pathDirection = 1;
    int _targetPointIndex = 0;
    int _lastTargetPointIndex = 0;
    engine::Vector3 _targetPosition;
};

}  // namespace varnholt
