// Plain types shared by bodies, colliders, notifications and queries.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
template <class E>
struct EnumName;

// How AddForce and AddTorque read their argument.
enum class ForceMode {
    Force,           // mass × distance / s², applied over the coming step
    Acceleration,    // distance / s², applied over the coming step regardless of mass
    Impulse,         // mass × distance / s, applied at once
    VelocityChange,  // distance / s, applied at once regardless of mass
};
std::span<const EnumName<ForceMode>> EnumNames(ForceMode);

// Axes a body may not move along or turn about, both in world space (for rotation the same as
// the body's own axes while it stands upright, as ships do). Bit values match the usual
// authoring values so content can write them as numbers.
enum RigidbodyConstraints : uint32_t {
    kConstraintsNone = 0,
    kFreezePositionX = 1u << 1,
    kFreezePositionY = 1u << 2,
    kFreezePositionZ = 1u << 3,
    kFreezeRotationX = 1u << 4,
    kFreezeRotationY = 1u << 5,
    kFreezeRotationZ = 1u << 6,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
    kFreezeAll = kFreezePosition | kFreezeRotation,
};
// Files give constraints as a name, a list of names (["FreezePositionY", "FreezeRotationX"]) or
// the number; see physics_reflection.h.
std::span<const EnumName<RigidbodyConstraints>> EnumNames(RigidbodyConstraints);

// Whether queries see trigger colliders.
enum class QueryTriggerInteraction { Ignore, Collide };
std::span<const EnumName<QueryTriggerInteraction>> EnumNames(QueryTriggerInteraction);

// One point where two colliders touch, as seen by the receiver (`thisCollider`).
struct ContactPoint {
    Vector3 point;         // world position, halfway between the two surfaces
    Vector3 normal;        // unit direction from the other collider towards this one
    float separation = 0;  // negative while penetrating
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// A collision as one side receives it; `collider` and `rigidbody` are the other side's.
struct Collision {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the other collider's body, or null for static geometry
    Collider* thisCollider = nullptr;
    // Velocity of this side relative to the other, measured before the step resolved the contact.
    Vector3 relativeVelocity;
    // Touching points at enter; empty at exit.
    std::vector<ContactPoint> contacts;

    GameObject* gameObject() const;  // the other collider's object
};

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

// Components that implement these hear the notifications of the colliders on their object (and,
// for a body, of every collider attached to it). They arrive in the fixed step, after the
// simulation, exits before enters, in a stable order.
class ICollisionListener {
public:
    virtual ~ICollisionListener() = default;
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    virtual void OnCollisionExit(const Collision& collision) { (void)collision; }
};

class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
};

}  // namespace engine
