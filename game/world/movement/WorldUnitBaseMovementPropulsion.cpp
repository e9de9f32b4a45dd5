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
}

void WorldUnitBaseMovementPropulsion::UpdateDefaultPositioning() {
    float t = _speedMultiplier * _movementValues.acceleration * engine::Time::fixedDeltaTime();
    _currentPropulsionSpeed =
        engine::Mathf::Lerp(_currentPropulsionSpeed, _targetPropulsionSpeed, t);
    // Dead in the water and turning as hard as it can (its bow on a shore, say), a hull turns at
    // cruising drive: at full drive the bow stays pressed to the land and cannot swing off it.
    float drive = _currentPropulsionSpeed;
    if (std::fabs(_turnAmount) >= _rotationAmountClamp &&
        velocity().magnitude() < kDeadInTheWaterSpeed)
        drive = std::min(drive, _minSpeed);
    _rigidbody->AddForce(transform().forward() * drive);
}

float WorldUnitBaseMovementPropulsion::GetSpeedPercent() const {
    float full = SpeedLimit();
    return full > 0 ? _currentPropulsionSpeed / full : 0.0f;
}

}  // namespace varnholt
