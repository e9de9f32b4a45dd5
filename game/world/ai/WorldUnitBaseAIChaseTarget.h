// The chase: sails short navigation paths towards a target, refreshed at most once a second,
// to a point `followTargetPositionOffset` along the line from the ship to the target (negative:
// short of it). It gives up, and waits three seconds before another chase path, when it has
// strayed `followDistanceTraveledMax` from where it should return to, or when the own hit points
// fall to `fleeHpPercentageRequired` of the maximum or below; a path as long as
// `followTargetPathLengthMax` or longer is not taken. Held fast on a chase path (its bow on land
// or on another hull), it gives up too, and leaves that target alone for `kHeldGiveUpTime`.
#pragma once

#include <memory>

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/life.h"
#include "engine/core/math.h"
#include "engine/nav/nav_mesh.h"
#include "game/world/movement/HeldFastWatch.h"
#include "game/world/movement/PlottedPathInfo.h"

namespace varnholt {

class WorldUnitBaseHealth;
class WorldUnitBaseMovement;
class WorldUnitBaseMovementFollowPath;
class WorldUnitBaseTarget;

class WorldUnitBaseAIChaseTarget : public engine::Component {
public:
    static void Reflect(engine::Reflector<WorldUnitBaseAIChaseTarget>& r);

    static constexpr float kFollowRefreshCountdownTime = 1.0f;
    static constexpr float kFollowReturnCountdownTime = 3.0f;
    static constexpr float kHeldGiveUpTime = 10.0f;

    engine::Event<> followStartedEvent;
    engine::Event<> followEndedEvent;

    WorldUnitBaseTarget* targetUnit() const { return _targetUnit.get(); }
    bool isFollowing() const { return _isFollowing; }
    // The target given up on being held fast, while it is left alone.
    WorldUnitBaseTarget* givenUpTarget() const { return _givenUpTarget.get(); }
    float countdownSinceRefresh() const { return _countdownSinceRefresh; }
    engine::Vector3 returnPosition() const { return _returnPosition; }
    float followTargetPathLengthMax() const { return _followTargetPathLengthMax; }
    float followTargetPositionOffset() const { return _followTargetPositionOffset; }

    void SetTarget(engine::Ref<WorldUnitBaseTarget> unit);
    void ClearTarget();
    void SetOriginPosition(engine::Vector3 returnPosition) { _returnPosition = returnPosition; }
    void StartFollow(std::shared_ptr<const PlottedPathInfo> path);
    void StopFollow();

protected:
    void Awake() override;
    void Update() override;

private:
    void Refresh();
    engine::Vector3 OwnPosition() const;

    float _chaseMovementSpeedMultiplier = 1;
    float _followTargetPathLengthMax = 60;
    float _followTargetPositionOffset = -10;
    float _followDistanceTraveledMax = 100;
    float _fleeHpPercentageRequired = 0.5f;

    engine::Ref<WorldUnitBaseMovement> _movement;
    engine::Ref<WorldUnitBaseHealth> _health;
    engine::Ref<WorldUnitBaseMovementFollowPath> _followPath;
    engine::Ref<WorldUnitBaseTarget> _targetUnit;
    engine::NavMeshPath _navMeshPath;
    engine::Vector3 _returnPosition;
    float _countdownSinceRefresh = 0;
    bool _isFollowing = false;
    HeldFastWatch _held;
    engine::Ref<WorldUnitBaseTarget> _givenUpTarget;
    float _givenUpTimeLeft = 0;
};

}  // namespace varnholt
