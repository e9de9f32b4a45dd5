// A ship's drive: turns a wanted heading and a wanted speed (or a wanted position) into forces
// and torques on the ship's body, every physics step.
//
// Modes: sailing (`isDefaultPositioning`, by heading and speed) and steering to a position
// (`isPositioningToTarget`) exclude each other, sailing first; turning (`isRotatingToTarget`)
// runs beside either and, once on, holds the heading on every step. The base sails nowhere by
// itself; the propulsion variant supplies the forward drive.
//
// Units: world units, degrees, seconds; the body's angular velocity is in radians per second.
// The stored target rotation never leads the ship by more than `rotationAmountClamp` degrees of
// yaw: heading setters (player input, path following) rewrite it every frame or step.
#pragma once

#include "engine/core/component.h"
#include "engine/core/life.h"
#include "engine/core/math.h"
#include "game/defs/InfoAssets.h"
#include "game/defs/UnitLoaders.h"
#include "game/world/units/IUnitStatMovementSetter.h"

namespace engine {
class Rigidbody;
template <class T>
class Reflector;
}  // namespace engine

namespace varnholt {

class WorldUnitBaseMovement : public engine::Component, public IUnitStatMovementSetter {
public:
    static void Reflect(engine::Reflector<WorldUnitBaseMovement>& r);

    // Speed below which a ship counts as stopped.
    static constexpr float kTargetVelocityDifference = 0.1f;

    engine::Rigidbody* rigidbody() const { return _rigidbody.get(); }
    engine::Vector3 position() const;
    engine::Quaternion rotation() const;
    engine::Vector3 velocity() const;
    engine::Vector3 angularVelocity() const;

    const UnitStatMovementValues& movementValues() const { return _movementValues; }
    float defaultMass() const { return _defaultMass; }
    float speedMultiplier() const { return _speedMultiplier; }
    float rotationSpeedMultiplier() const { return _rotationSpeedMultiplier; }
    float rotationAmountClamp() const { return _rotationAmountClamp; }
    bool isDefaultPositioning() const { return _isDefaultPositioning; }
    bool isPositioningToTarget() const { return _isPositioningToTarget; }
    bool isRotatingToTarget() const { return _isRotatingToTarget; }
    engine::Vector3 targetPosition() const { return _targetPosition; }
    engine::Quaternion targetRotation() const { return _targetRotation; }

    // The entry of the movement table closest to `level`.
    void SetMovementInfoLevel(int level) override;
    void SetMovementValues(const UnitStatMovementValues& values) { _movementValues = values; }

    virtual void SetTargetPosition(engine::Vector3 position);
    // Sail by heading and speed at `percentage` (0..1) of the drive.
    virtual void SetDefaultPositionMovement(float percentage);
    virtual void PauseDefaultPositionMovement();
    virtual void UpdateDefaultPositioning() {}
    // 0 while the movement values are unset.
    virtual float GetSpeedPercent() const;

    void SetTargetRotation(engine::Quaternion rotation);
    void SetPosition(engine::Vector3 position);
    void SetRotation(engine::Quaternion rotation);
    void ApplyForce(engine::Vector3 force);
    void ApplySpeedMultiplier(float multiplier) { _speedMultiplier = multiplier; }
    void ApplyRotationSpeedMultiplier(float multiplier) { _rotationSpeedMultiplier = multiplier; }
    // Body mass = default mass × `multiplier` (1 restores it).
    void ApplyMassMultiplier(float multiplier);
    void SetRotationAlignment(float speed, float damping, float amountClamp);

protected:
    void Awake() override;
    void FixedUpdate() override;

    // speedMultiplier × speedMax: the top speed, and the drive at full value.
    float SpeedLimit() const;

    engine::Ref<engine::Rigidbody> _rigidbody;
    InfoRef<UnitStatMovementLevelCollectionInfoLoader> _levelCollectionInfoLoader;
    // Tuned on a sloop-sized hull (a 2 × 1.5 × 5 box of mass 0.5, drag 2, angular drag 2): a
    // quarter turn of the stick is answered in the next step and made in about a second, with
    // a swing of a few degrees past the heading. Other hulls keep that feel with both values
    // scaled by their turning inertia.
    float _rotationAlignmentSpeed = 0.5f;
    float _rotationAlignmentDamping = 5;
    float _rotationAmountClamp = 30;
    UnitStatMovementValues _movementValues;
    float _defaultMass = 1;
    float _speedMultiplier = 1;
    float _rotationSpeedMultiplier = 1;
    bool _isDefaultPositioning = false;
    bool _isPositioningToTarget = false;
    bool _isRotatingToTarget = false;
    engine::Vector3 _targetPosition;
    engine::Quaternion _targetRotation;
    // The yaw (degrees, within the clamp) the last physics step turned towards; 0 when not
    // turning.
    float _turnAmount = 0;

private:
    void UpdatePositionToTarget();
    void UpdateRotationToTarget();
};

}  // namespace varnholt
