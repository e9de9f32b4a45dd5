// The physics world over Bullet: one per World, stepped in the world's fixed step.
//
// Lifetime: create it after the World and destroy it before; bodies and colliders switched on
// before it existed join when it is created, and those still alive when it goes are let go.
//
// Each fixed step (World::physicsStepEvent, after every FixedUpdate):
//   1. colliders and bodies changed since the last step are rebuilt; moved transforms teleport
//      bodies and move static and trigger colliders
//   2. pending forces, gravity and drag update the velocities of simulated bodies
//   3. one simulation step of the fixed duration (contacts, integration)
//   4. simulated and kinematic bodies write their placement to their transforms
//   5. notifications: exits, then enters, in the order of the colliders' ids
//
// Destroying or switching off an object reports no exits (see collider.h): listeners that count
// overlaps must drop entries whose other side no longer exists.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/physics/debug_line.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/physics_types.h"

namespace engine {

class World;
class Collider;
class Rigidbody;
namespace physics_detail {
struct BodyRecord;
}

class PhysicsWorld {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The physics world of the current World, or null.
    static PhysicsWorld* current();

    World& world() const { return _world; }

    static constexpr Vector3 kDefaultGravity{0, -9.81f, 0};
    // The current physics world's gravity, or the default when there is none.
    static Vector3 Gravity() { return current() ? current()->gravity() : kDefaultGravity; }

    Vector3 gravity() const { return _gravity; }
    void SetGravity(Vector3 g) { _gravity = g; }

    // Collision matrix: every pair of layers collides unless told otherwise.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;

    // Runs one step of `dt` seconds (the fixed step calls this; tests may too).
    void Step(float dt);

    // ---- queries (against the current placements; colliders in id order)
    std::vector<Collider*> OverlapBox(
        Vector3 center, Vector3 halfExtents, Quaternion rotation,
        uint32_t layerMask = PhysicsLayers::kAllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    std::vector<Collider*> OverlapSphere(
        Vector3 center, float radius, uint32_t layerMask = PhysicsLayers::kAllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    // The nearest hit along the ray within `maxDistance`.
    bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                 uint32_t layerMask = PhysicsLayers::kAllLayers,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);

    // ---- debug view: wireframes of every collider (solid static grey, simulated green,
    // kinematic blue, triggers yellow).
    void CollectDebugLines(std::vector<DebugLine>& out);

    size_t bodyCount() const;
    size_t colliderCount() const;

    struct Impl;

private:
    friend class Rigidbody;
    friend class Collider;

    void Register(Rigidbody* body);
    void Unregister(Rigidbody* body);
    void Register(Collider* collider);
    void Unregister(Collider* collider);
    void MarkChanged(Collider* collider);
    void MarkChanged(Rigidbody* body);
    void Teleport(Rigidbody* body);
    void Prepare();
    void RebuildBody(physics_detail::BodyRecord& body);
    void Notify();

    World& _world;
    Vector3 _gravity = kDefaultGravity;
    uint32_t _collisionMasks[PhysicsLayers::kCount];
    std::unique_ptr<Impl> _impl;
    ScopedSubscription<float> _step;
};

}  // namespace engine
