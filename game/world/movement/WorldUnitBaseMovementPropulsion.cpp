#include "game/world/movement/WorldUnitBaseMovementPropulsion.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/reflection.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"

namespace varnholt {

namespace {
// Below this speed a hull has lost its way.
constexpr float kDeadInTheWaterSpeed = 0.5f;
}  // namespace

void WorldUnitBaseMovementPropulsion::Reflect(
    engine::Reflector<WorldUnitBaseMovementPropulsion>& r) {
    r.Name("WorldUnitBaseMovementPropulsion")
        .Base<WorldUnitBaseMovement>()
        .Field("minSpeed", &WorldUnitBaseMovementPropulsion::_minSpeed);
}

void WorldUnitBaseMovementPropulsion::SetTargetPosition(engine::Vector3 position) {
    _held.Reset();
    _currentPropulsionSpeed = _minSpeed;
    _targetPropulsionSpeed = _minSpeed;
    WorldUnitBaseMovement::SetTargetPosition(position);
}

void WorldUnitBaseMovementPropulsion::SetDefaultPositionMovement(float percentage) {
    WorldUnitBaseMovement::SetDefaultPositionMovement(percentage);
    _targetPropulsionSpeed = std::max(SpeedLimit() * percentage, _minSpeed);
}

void WorldUnitBaseMovementPropulsion::PauseDefaultPositionMovement() {
    WorldUnitBaseMovement::PauseDefaultPositionMovement();
    _targetPropulsionSpeed = 0;
    _held.Reset();
    _backingFor = 0;
}

void WorldUnitBaseMovementPropulsion::UpdateDefaultPositioning() {
    float t = _speedMultiplier * _movementValues.acceleration * engine::Time::fixedDeltaTime();
    _currentPropulsionSpeed =
        engine::Mathf::Lerp(_currentPropulsionSpeed, _targetPropulsionSpeed, t);
    _rigidbody->AddForce(transform().forward() * Drive());
}

float WorldUnitBaseMovementPropulsion::Drive() {
    float dt = engine::Time::fixedDeltaTime();
    if (_backingFor > 0) {
        _backingFor -= dt;
        if (_backingFor <= 0) _held.Reset();
        return -0.5f * _minSpeed;
    }
    // Dead in the water and turning as hard as it can (its bow on a shore, say), a hull turns at
    // cruising drive: at full drive the bow stays pressed to the land and cannot swing off it.
    bool isTurningHard = std::fabs(_turnAmount) >= _rotationAmountClamp;
    float drive = _currentPropulsionSpeed;
    if (isTurningHard && velocity().magnitude() < kDeadInTheWaterSpeed)
        drive = std::min(drive, _minSpeed);
    // Held fast while it cannot swing, or held on end with its bow on land: only backing off
    // frees it.
    if (_held.Watch(position(), dt) && (isTurningHard || _held.timesHeld() >= 2))
        _backingFor = kBackingTime;
    return drive;
}

float WorldUnitBaseMovementPropulsion::GetSpeedPercent() const {
    float full = SpeedLimit();
    return full > 0 ? _currentPropulsionSpeed / full : 0.0f;
}

}  // namespace varnholt
