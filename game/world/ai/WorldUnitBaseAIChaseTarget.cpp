/*
 * Runs the chase around one state, _isFollowing. SetTarget and Update call Refresh while there is
 * a target; it decides whether the chase may go on, plots a path and hands it to StartFollow.
 * StopFollow ends the chase, dropping the path and the speed change and starting the return wait.
 * Two timers hold back new paths: _countdownSinceRefresh for whichever target is set,
 * _givenUpTimeLeft for the one the ship was stuck on.
 */
#include "game/world/ai/WorldUnitBaseAIChaseTarget.h"

#include <utility>

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/world/ai/WorldUnitBaseTarget.h"
#include "game/world/movement/WorldUnitBaseMovement.h"
#include "game/world/movement/WorldUnitBaseMovementFollowPath.h"
#include "game/world/units/WorldUnitBaseHealth.h"

namespace varnholt {

using engine::Vector3;

void WorldUnitBaseAIChaseTarget::Reflect(engine::Reflector<WorldUnitBaseAIChaseTarget>& r) {
    using C = WorldUnitBaseAIChaseTarget;
    r.Name("WorldUnitBaseAIChaseTarget")
        .Field("chaseMovementSpeedMultiplier", &C::_chaseMovementSpeedMultiplier)
        .Field("followTargetPathLengthMax", &C::_followTargetPathLengthMax)
        .Field("followTargetPositionOffset", &C::_followTargetPositionOffset)
        .Field("followDistanceTraveledMax", &C::_followDistanceTraveledMax)
        .Field("fleeHpPercentageRequired", &C::_fleeHpPercentageRequired)
        .Operation("SetTarget", &C::SetTarget)
        .Operation("ClearTarget", &C::ClearTarget)
        .Operation("SetOriginPosition", &C::SetOriginPosition)
        .Operation("StopFollow", &C::StopFollow)
        .Event("followStartedEvent", &C::followStartedEvent)
        .Event("followEndedEvent", &C::followEndedEvent);
}

void WorldUnitBaseAIChaseTarget::Awake() {
    _movement = gameObject()->GetComponentInParent<WorldUnitBaseMovement>(true);
    _health = gameObject()->GetComponentInParent<WorldUnitBaseHealth>(true);
    _followPath = GetComponent<WorldUnitBaseMovementFollowPath>();
    // Until a patrol says where to return to, the ship measures its straying from where it
    // was created (not from the world's origin).
    _returnPosition = OwnPosition();
}

Vector3 WorldUnitBaseAIChaseTarget::OwnPosition() const {
    return _movement ? _movement->position() : transform().position();
}

void WorldUnitBaseAIChaseTarget::Update() {
    float dt = engine::Time::deltaTime();
    if (_countdownSinceRefresh > 0) _countdownSinceRefresh -= dt;
    if (_givenUpTimeLeft > 0 && (_givenUpTimeLeft -= dt) <= 0) _givenUpTarget = nullptr;
    if (_isFollowing && _held.Watch(OwnPosition(), dt)) {
        // The target is barred as well as the chase stopped, since the 3 s return wait alone would
        // let the ship head for the same target again long before the 10 s are over.
        _givenUpTarget = _targetUnit;
        _givenUpTimeLeft = kHeldGiveUpTime;
        StopFollow();
    }
    // StopFollow keeps the target, so the chase resumes from here once the timers and conditions
    // allow it.
    if (_targetUnit) Refresh();
}

void WorldUnitBaseAIChaseTarget::SetTarget(engine::Ref<WorldUnitBaseTarget> unit) {
    _targetUnit = std::move(unit);
    if (_targetUnit) Refresh();
}

void WorldUnitBaseAIChaseTarget::ClearTarget() {
    StopFollow();
    _targetUnit = nullptr;
}

void WorldUnitBaseAIChaseTarget::Refresh() {
    Vector3 own = OwnPosition();
    // Straying is judged only during a chase; a ship that is not following counts as within reach.
    bool withinReach =
        !_isFollowing || Vector3::Distance(_returnPosition, own) < _followDistanceTraveledMax;
    // The comparison is strict: with 0.5 required, a ship at exactly half its hit points breaks
    // off. A ship without a health component counts as healthy.
    bool healthy = !_health || _health->percentage() > _fleeHpPercentageRequired;
    if (!withinReach || !healthy) {
        StopFollow();
        return;
    }
    if (_countdownSinceRefresh > 0 || (_givenUpTarget && _givenUpTarget == _targetUnit)) return;
    // Restarted before the path is tried, so a failed attempt also waits a second instead of
    // searching again every frame.
    _countdownSinceRefresh = kFollowRefreshCountdownTime;
    const engine::NavMesh* mesh = engine::NavMesh::active();
    if (!mesh) return;
    Vector3 target = _targetUnit->transform().position();
    // With the ship at x = 0, the target at x = 50 and an offset of -10, the aim is x = 40. From x
    // = 45 it is still 40, which lies behind the ship.
    Vector3 aim = target + (target - own).normalized() * _followTargetPositionOffset;
    mesh->CalculatePath(own, aim, _navMeshPath);
    // A partial or overlong path is dropped, and a chase already under way keeps its earlier path.
    if (_navMeshPath.status == engine::NavMeshPathStatus::PathComplete &&
        _navMeshPath.Length() < _followTargetPathLengthMax)
        StartFollow(std::make_shared<const PlottedPathInfo>(
            PlottedPathInfo::CreateFromNavMesh(own, _navMeshPath)));
}

void WorldUnitBaseAIChaseTarget::StartFollow(std::shared_ptr<const PlottedPathInfo> path) {
    // Only the first path of a chase raises the event, changes the speed and resets the held-fast
    // watch; a refresh just swaps the path, so the watch runs on across refreshes.
    if (!_isFollowing) {
        _isFollowing = true;
        _held.Reset();
        followStartedEvent.Invoke();
        if (_movement) _movement->ApplySpeedMultiplier(_chaseMovementSpeedMultiplier);
    }
    if (_followPath) _followPath->SetPath(std::move(path));
}

void WorldUnitBaseAIChaseTarget::StopFollow() {
    // Refresh calls this every frame while the ship is too weak; without the early return the wait
    // would restart and the event repeat each time.
    if (!_isFollowing) return;
    _isFollowing = false;
    _countdownSinceRefresh = kFollowReturnCountdownTime;
    if (_followPath) _followPath->SetPath(nullptr);
    if (_movement) _movement->ApplySpeedMultiplier(1);
    followEndedEvent.Invoke();
}

}  // namespace varnholt
