#include "game/world/movement/WorldUnitBaseMovementPropulsion.h"

#include <algorithm>

#include "engine/assets/reflection.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"

namespace varnholt {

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
    _rigidbody->AddForce(transform().forward() * _currentPropulsionSpeed);
}

float WorldUnitBaseMovementPropulsion::GetSpeedPercent() const {
    float full = SpeedLimit();
    return full > 0 ? _currentPropulsionSpeed / full : 0.0f;
}

}  // namespace varnholt
