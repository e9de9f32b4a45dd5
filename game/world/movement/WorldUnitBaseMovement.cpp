/*
 * Holds the targets and limits of a ship's drive and turns them into forces on its body. The
 * target setters just store a goal and a flag; FixedUpdate acts on them at the next physics step,
 * handling sailing or a target position first and the turn after it. Both controllers weigh the
 * remaining error against the body's present motion, so the ship speeds up, brakes and settles
 * instead of jumping. SetPosition and SetRotation bypass this: they place the ship at once and
 * cancel the matching target. Without a body the pose comes from the transform and no forces are
 * applied.
 */
#include "game/world/movement/WorldUnitBaseMovement.h"

#include <cmath>

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "game/app/MathEx.h"

namespace varnholt {

using engine::Quaternion;
using engine::Vector3;

namespace {
constexpr float kArrivalDistance = 0.01f;
}  // namespace

void WorldUnitBaseMovement::Reflect(engine::Reflector<WorldUnitBaseMovement>& r) {
    r.Name("WorldUnitBaseMovement")
        .Field("rigidbody", &WorldUnitBaseMovement::_rigidbody)
        .Field("levelCollectionInfoLoader", &WorldUnitBaseMovement::_levelCollectionInfoLoader)
        .Field("rotationAlignmentSpeed", &WorldUnitBaseMovement::_rotationAlignmentSpeed)
        .Field("rotationAlignmentDamping", &WorldUnitBaseMovement::_rotationAlignmentDamping)
        .Field("rotationAmountClamp", &WorldUnitBaseMovement::_rotationAmountClamp)
        .Field("movementValues", &WorldUnitBaseMovement::_movementValues)
        .Operation("SetMovementInfoLevel", &WorldUnitBaseMovement::SetMovementInfoLevel)
        .Operation("SetDefaultPositionMovement", &WorldUnitBaseMovement::SetDefaultPositionMovement)
        .Operation("PauseDefaultPositionMovement",
                   &WorldUnitBaseMovement::PauseDefaultPositionMovement)
        .Operation("ApplySpeedMultiplier", &WorldUnitBaseMovement::ApplySpeedMultiplier)
        .Operation("ApplyRotationSpeedMultiplier",
                   &WorldUnitBaseMovement::ApplyRotationSpeedMultiplier)
        .Operation("ApplyMassMultiplier", &WorldUnitBaseMovement::ApplyMassMultiplier);
}

void WorldUnitBaseMovement::Awake() {
    if (!_rigidbody) _rigidbody = GetComponent<engine::Rigidbody>();
    // Recorded before any multiplier is applied, since ApplyMassMultiplier scales from this value.
    _defaultMass = _rigidbody ? _rigidbody->mass() : 1.0f;
    _targetPosition = position();
    _targetRotation = rotation();
}

Vector3 WorldUnitBaseMovement::position() const {
    return _rigidbody ? _rigidbody->position() : transform().position();
}
Quaternion WorldUnitBaseMovement::rotation() const {
    return _rigidbody ? _rigidbody->rotation() : transform().rotation();
}
Vector3 WorldUnitBaseMovement::velocity() const {
    return _rigidbody ? _rigidbody->velocity() : Vector3::zero();
}
Vector3 WorldUnitBaseMovement::angularVelocity() const {
    return _rigidbody ? _rigidbody->angularVelocity() : Vector3::zero();
}

void WorldUnitBaseMovement::SetMovementInfoLevel(int level) {
    auto* loader = _levelCollectionInfoLoader.get();
    if (!loader) return;
    // With no loader or no matching entry the present movement values stay in force.
    if (const auto* info = loader->GetInfo().GetInfoClosestToLevel(level))
        _movementValues = info->movementValues;
}

float WorldUnitBaseMovement::SpeedLimit() const {
    return _speedMultiplier * static_cast<float>(_movementValues.speedMax);
}

void WorldUnitBaseMovement::SetTargetPosition(Vector3 target) {
    // FixedUpdate serves sailing first, so the target would be ignored while sailing stayed on.
    PauseDefaultPositionMovement();
    _targetPosition = target;
    _isPositioningToTarget = true;
}

// The base ignores the percentage: it drops any position target and switches the mode on.
void WorldUnitBaseMovement::SetDefaultPositionMovement(float) {
    _isPositioningToTarget = false;
    _targetPosition = position();
    _isDefaultPositioning = true;
}

void WorldUnitBaseMovement::PauseDefaultPositionMovement() { _isDefaultPositioning = false; }

// Full speed is taken as a tenth of the limit: with speedMax 50 and multiplier 1 it is 5, so a
// ship moving at 2.5 gives 0.5. The result is not capped at 1.
float WorldUnitBaseMovement::GetSpeedPercent() const {
    float full = SpeedLimit() / 10.0f;
    return full > 0 ? velocity().magnitude() / full : 0.0f;
}

void WorldUnitBaseMovement::SetTargetRotation(Quaternion target) {
    _targetRotation = target;
    _isRotatingToTarget = true;
}

// Clears the velocity so the ship does not drift on from its new place, and drops the position
// target so the drive does not pull it back. Sailing mode, if on, stays on.
void WorldUnitBaseMovement::SetPosition(Vector3 p) {
    if (_rigidbody) {
        _rigidbody->SetVelocity(Vector3::zero());
        _rigidbody->SetPosition(p);
    } else {
        transform().SetPosition(p);
    }
    _isPositioningToTarget = false;
    _targetPosition = p;
}

void WorldUnitBaseMovement::SetRotation(Quaternion q) {
    if (_rigidbody) {
        _rigidbody->SetAngularVelocity(Vector3::zero());
        _rigidbody->SetRotation(q);
    } else {
        transform().SetRotation(q);
    }
    _isRotatingToTarget = false;
    _targetRotation = q;
}

void WorldUnitBaseMovement::ApplyForce(Vector3 force) {
    if (_rigidbody) _rigidbody->AddForce(force);
}

// Scales the default mass and not the current one, so calls do not pile up: from 0.5, a multiplier
// of 2 and then 3 gives 1 and then 1.5.
void WorldUnitBaseMovement::ApplyMassMultiplier(float multiplier) {
    if (_rigidbody) _rigidbody->SetMass(_defaultMass * multiplier);
}

void WorldUnitBaseMovement::SetRotationAlignment(float speed, float damping, float amountClamp) {
    _rotationAlignmentSpeed = speed;
    _rotationAlignmentDamping = damping;
    _rotationAmountClamp = amountClamp;
}

void WorldUnitBaseMovement::FixedUpdate() {
    if (!_rigidbody) return;
    if (_isDefaultPositioning)
        UpdateDefaultPositioning();
    else if (_isPositioningToTarget)
        UpdatePositionToTarget();
    if (_isRotatingToTarget)
        UpdateRotationToTarget();
    else
        _turnAmount = 0;
}

void WorldUnitBaseMovement::UpdatePositionToTarget() {
    // The wanted speed shrinks with the distance, which slows the ship as it arrives. With a step
    // of 0.02 s and an acceleration of 10 the gain is 0.4, so a target 5 units away asks for a
    // speed of 2, if the limit allows it.
    float gain = 2.0f * engine::Time::fixedDeltaTime() * _movementValues.acceleration;
    Vector3 p = transform().position();
    Vector3 wanted{(_targetPosition.x - p.x) * gain, 0, (_targetPosition.z - p.z) * gain};
    wanted = Vector3::ClampMagnitude(wanted, SpeedLimit());
    // Pushes with ten times the missing velocity, up to the limit: wanted 2 and moving at 1.5
    // gives a force of 5. When the ship is too fast the difference points backwards and brakes it.
    Vector3 force =
        Vector3::ClampMagnitude((wanted - _rigidbody->velocity()) * 10.0f, SpeedLimit());
    _rigidbody->AddForce(force);
    // Measured on the sea plane: the drive has no vertical part, so a target above or below the
    // hull could never be reached.
    if (MathEx::HorizontalDistance(_rigidbody->position(), _targetPosition) < kArrivalDistance &&
        _rigidbody->velocity().magnitude() < kTargetVelocityDifference)
        _isPositioningToTarget = false;
}

void WorldUnitBaseMovement::UpdateRotationToTarget() {
    engine::Transform& t = transform();
    Quaternion q = Quaternion::Inverse(t.rotation()) * _targetRotation;
    Vector3 turn = t.TransformDirection(MathEx::GetRelativeAngles(q.eulerAngles()));
    turn = {0, engine::Mathf::Clamp(turn.y, -_rotationAmountClamp, _rotationAmountClamp), 0};
    // Stores the clamped heading over the wanted one. With a clamp of 30, a target 90 degrees away
    // becomes one 30 degrees ahead of the ship, so a caller that wants the whole turn must set its
    // target again.
    _targetRotation = Quaternion::Euler(t.eulerAngles() + turn);
    _turnAmount = turn.y;
    // A spring towards the heading less a brake on the spin. With the default values a turn of 30
    // degrees gives 15, and a yaw rate of 1 radian per second towards it takes off 5, leaving 10.
    Vector3 torque = turn * (_rotationAlignmentSpeed * _rotationSpeedMultiplier) -
                     _rigidbody->angularVelocity() * _rotationAlignmentDamping;
    _rigidbody->AddTorque(torque);
}

}  // namespace varnholt
