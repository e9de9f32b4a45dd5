/*
 * Keeps a body's settings, velocities and pending forces as plain fields that the physics world, a
 * friend class, can read directly. The world is called only for joining, leaving, a change between
 * kinematic and simulated, and teleports through the position and rotation setters. Forces and
 * move targets wait in accumulators and flags until a step. Setters work without a world, so
 * values can be set before the body joins one.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/physics_world.h"

namespace engine {

// Passing each field back through its setter brings directly written values within their limits,
// so a drag of -1 becomes 0. This comes before Register, so the world never receives a body with
// unchecked values.
void Rigidbody::OnEnable() {
    SetMass(_mass);
    SetDrag(_drag);
    SetAngularDrag(_angularDrag);
    SetMaxAngularVelocity(_maxAngularVelocity);
    SetConstraints(_constraints);
    if (auto* world = PhysicsWorld::current()) world->Register(this);
}

void Rigidbody::OnDisable() {
    if (_world) _world->Unregister(this);
}

void Rigidbody::SetMass(float mass) {
    // The floor keeps mass above zero, since forces and impulses are divided by it.
    _mass = std::max(mass, 1e-7f);  // applied at the next step
}

void Rigidbody::SetDrag(float drag) { _drag = std::max(drag, 0.0f); }
void Rigidbody::SetAngularDrag(float drag) { _angularDrag = std::max(drag, 0.0f); }
void Rigidbody::SetMaxAngularVelocity(float w) { _maxAngularVelocity = std::max(w, 0.0f); }

void Rigidbody::SetIsKinematic(bool kinematic) {
    // Setting the same kind again must not mark the body as changed.
    if (_isKinematic == kinematic) return;
    _isKinematic = kinematic;
    if (_world) _world->MarkChanged(this);
}

void Rigidbody::SetConstraints(uint32_t constraints) {
    _constraints =
        static_cast<RigidbodyConstraints>(constraints & kFreezeAll);  // applied at the next step
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    // Unfreezing clears every rotation bit, including a single axis frozen through SetConstraints;
    // position bits stay as they are.
    SetConstraints(freeze ? (_constraints | kFreezeRotation) : (_constraints & ~kFreezeRotation));
}

void Rigidbody::SetVelocity(Vector3 v) { _velocity = v; }
void Rigidbody::SetAngularVelocity(Vector3 w) { _angularVelocity = w; }

Vector3 Rigidbody::position() const { return transform().position(); }
Quaternion Rigidbody::rotation() const { return transform().rotation(); }

void Rigidbody::SetPosition(Vector3 p) {
    transform().SetPosition(p);
    if (_world) _world->Teleport(this);
}

void Rigidbody::SetRotation(Quaternion q) {
    transform().SetRotation(q);
    if (_world) _world->Teleport(this);
}

void Rigidbody::MovePosition(Vector3 p) {
    // A later call before the step replaces the target. The flag is needed because zero is a valid
    // position.
    _movePosition = p;
    _hasMovePosition = true;
}

void Rigidbody::MoveRotation(Quaternion q) {
    _moveRotation = q.normalized();
    _hasMoveRotation = true;
}

void Rigidbody::AddForce(Vector3 f, ForceMode mode) {
    // Each mode has its own sum because mass and step length enter differently. With mass 2 and a
    // step of 0.02, a force of 10 adds 0.1 to the speed, an impulse of 10 adds 5.
    switch (mode) {
        case ForceMode::Force: _force += f; break;
        case ForceMode::Acceleration: _acceleration += f; break;
        case ForceMode::Impulse: _impulse += f; break;
        case ForceMode::VelocityChange: _velocityChange += f; break;
    }
}

// The force is turned by the rotation at the time of the call; turning the body afterwards does
// not redirect it.
void Rigidbody::AddRelativeForce(Vector3 f, ForceMode mode) { AddForce(rotation() * f, mode); }

void Rigidbody::AddTorque(Vector3 t, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force: _torque += t; break;
        case ForceMode::Acceleration: _angularAcceleration += t; break;
        case ForceMode::Impulse: _angularImpulse += t; break;
        case ForceMode::VelocityChange: _angularVelocityChange += t; break;
    }
}

void Rigidbody::AddRelativeTorque(Vector3 t, ForceMode mode) { AddTorque(rotation() * t, mode); }

}  // namespace engine
