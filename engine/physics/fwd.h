// Forward declarations of the physics module.
#pragma once

namespace engine {
class PhysicsWorld;
class Rigidbody;
class Collider;
class BoxCollider;
class SphereCollider;
class CapsuleCollider;
class MeshCollider;
class ICollisionListener;
class ITriggerListener;
struct Collision;
struct ContactPoint;
struct RaycastHit;
struct DebugLine;
}  // namespace engine
