/*
 * Keeps colliders' settings within their limits and tells the physics world about them. Switching
 * on corrects the authored values and then registers with the current world; switching off
 * unregisters. The setters store a value and end in MarkShapeChanged, which does nothing while the
 * collider has no world.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/physics_world.h"

namespace engine {

GameObject* Collision::gameObject() const { return collider ? collider->gameObject() : nullptr; }

void Collider::OnEnable() {
    // Authored fields bypass the setters, so they are corrected before the world sees them. A bad
    // layer becomes 0 here, whereas SetLayer keeps the old one.
    ClampAuthored();
    if (_layer.index < 0 || _layer.index >= PhysicsLayers::kCount) _layer.index = 0;
    if (auto* world = PhysicsWorld::current()) world->Register(this);
}

void Collider::OnDisable() {
    // Uses the world stored in the collider, which need not be the current one by now.
    if (_world) _world->Unregister(this);
}

void Collider::MarkShapeChanged() {
    if (_world) _world->MarkChanged(this);
}

void Collider::SetCenter(Vector3 c) {
    _center = c;
    MarkShapeChanged();
}

void Collider::SetIsTrigger(bool trigger) {
    if (_isTrigger == trigger) return;
    _isTrigger = trigger;
    MarkShapeChanged();
}

void Collider::SetLayer(int layer) {
    if (layer < 0 || layer >= PhysicsLayers::kCount || layer == _layer.index) return;
    _layer.index = layer;
    MarkShapeChanged();
}

void BoxCollider::SetSize(Vector3 size) {
    // Negative edges are mirrored, not zeroed: (-2, 1, 3) becomes (2, 1, 3).
    _size = Vector3(std::fabs(size.x), std::fabs(size.y), std::fabs(size.z));
    MarkShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    _radius = std::max(radius, 0.0f);
    MarkShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = std::max(radius, 0.0f);
    MarkShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = std::max(height, 0.0f);
    MarkShapeChanged();
}

// Repeats the setters' limits, so change both together; a direction of 5 becomes 2.
void CapsuleCollider::ClampAuthored() {
    _radius = std::max(_radius, 0.0f);
    _height = std::max(_height, 0.0f);
    _direction = std::clamp(_direction, 0, 2);
}

void CapsuleCollider::SetDirection(int axis) {
    _direction = std::clamp(axis, 0, 2);
    MarkShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
    _convex = convex;
    MarkShapeChanged();
}

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<uint32_t> indices) {
    _vertices = std::move(vertices);
    _indices = std::move(indices);
    MarkShapeChanged();
}

}  // namespace engine
