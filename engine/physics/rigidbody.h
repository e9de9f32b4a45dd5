// A simulated body on its game object. Colliders on the same object and on descendants (up to
// the next body) make its shape; trigger colliders among them move with it.
//
// Drag: each step the velocity gains the step's forces and gravity, then is divided by
// (1 + drag × step), and likewise for the angular velocity with `angularDrag`. A constant force F
// on a body of mass m therefore settles at the speed F ÷ (m × drag), which the movement code's
// formulas rely on. Angular speed is capped at `maxAngularVelocity` (radians per second).
//
// Solid colliders on descendants keep the placement relative to the body that they had when
// the body was last rebuilt (a collider or body switched on or off, a collider changed); trigger
// colliders follow their own transforms every step.
//
// The body's origin and centre of mass are the object's origin. Placement: moving the object's
// transform between steps teleports the body; after each step a simulated body writes its
// placement back. Kinematic bodies follow MovePosition/MoveRotation (swept in the step, so they
// push simulated bodies) or their transform. Values set before the body joins a physics world
// are kept and used when it does.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/physics_types.h"

namespace engine {

template <class T>
class Reflector;
class PhysicsWorld;
namespace physics_detail {
struct BodyRecord;
}

// Files set the fields directly; values outside what the setters allow are brought within
// their limits when the body is switched on.
class Rigidbody : public Component {
public:
    static void Reflect(Reflector<Rigidbody>& r);

    float mass() const { return _mass; }
    void SetMass(float mass);
    float drag() const { return _drag; }
    void SetDrag(float drag);
    float angularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    float maxAngularVelocity() const { return _maxAngularVelocity; }
    void SetMaxAngularVelocity(float radiansPerSecond);
    bool useGravity() const { return _useGravity; }
    void SetUseGravity(bool use) { _useGravity = use; }
    bool isKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool kinematic);
    uint32_t constraints() const { return _constraints; }
    void SetConstraints(uint32_t constraints);
    bool freezeRotation() const { return (_constraints & kFreezeRotation) == kFreezeRotation; }
    void SetFreezeRotation(bool freeze);

    // World velocity (units per second) and angular velocity (radians per second).
    Vector3 velocity() const { return _velocity; }
    void SetVelocity(Vector3 v);
    Vector3 angularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(Vector3 w);

    // Placement of the body (the object's world placement).
    Vector3 position() const;
    Quaternion rotation() const;
    // Teleport at once, keeping velocities.
    void SetPosition(Vector3 p);
    void SetRotation(Quaternion q);
    // Where the body is to be at the end of the next step (kinematic: swept there; simulated:
    // placed there at the start of the step).
    void MovePosition(Vector3 p);
    void MoveRotation(Quaternion q);

    // Forces in world space; continuous modes accumulate until the next step.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    PhysicsWorld* physicsWorld() const { return _world; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    float _maxAngularVelocity = 7;
    bool _useGravity = true;
    bool _isKinematic = false;
    RigidbodyConstraints _constraints = kConstraintsNone;
    Vector3 _velocity;
    Vector3 _angularVelocity;

    // Pending until the next step: continuous force (N) and acceleration, and instant changes of
    // velocity (impulses already divided by mass at the step).
    Vector3 _force, _acceleration, _impulse, _velocityChange;
    Vector3 _torque, _angularAcceleration, _angularImpulse, _angularVelocityChange;
    bool _hasMovePosition = false, _hasMoveRotation = false;
    Vector3 _movePosition;
    Quaternion _moveRotation;

    PhysicsWorld* _world = nullptr;
    physics_detail::BodyRecord* _record = nullptr;
};

}  // namespace engine
