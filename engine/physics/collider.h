// Colliders: shapes on game objects. A collider on an object with a Rigidbody, or below one,
// belongs to that body; otherwise it is static geometry (moving its transform moves it).
// Trigger colliders report overlaps instead of colliding.
//
// Sizes are in the object's local space and scaled by its world scale; `center` is a local
// offset. Changing a size, the centre, the layer or the trigger flag takes effect at the next
// step or query. A collider switched off (or destroyed) leaves the world at once and reports no
// exits, to neither side; switched on again while overlapping, it reports a fresh enter.
//
// Notifications need a body on at least one side: trigger overlaps with any body (kinematic
// included), collisions between two solid colliders when at least one is a simulated
// (non-kinematic) body.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/physics_layers.h"

namespace engine {

template <class T>
class Reflector;
template <class E>
struct EnumName;
class PhysicsWorld;
class Rigidbody;
namespace physics_detail {
struct ColliderRecord;
}

enum class ColliderType { Box, Sphere, Capsule, Mesh };
std::span<const EnumName<ColliderType>> EnumNames(ColliderType);

// Files set the fields below directly; values outside what the setters allow are brought
// within their limits when the collider is switched on.
class Collider : public Component {
public:
    static void Reflect(Reflector<Collider>& r);

    ColliderType type() const { return _type; }
    Vector3 center() const { return _center; }
    void SetCenter(Vector3 c);
    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger);
    int layer() const { return _layer.index; }
    // 0..31; out-of-range values are refused.
    void SetLayer(int layer);

    // The body this collider belongs to while in a physics world, or null.
    Rigidbody* attachedRigidbody() const;
    PhysicsWorld* physicsWorld() const { return _world; }
    // Order of joining the physics world; queries return colliders in this order.
    uint32_t id() const { return _id; }

protected:
    explicit Collider(ColliderType type) : _type(type) {}
    void OnEnable() override;
    void OnDisable() override;
    void MarkShapeChanged();
    // Brings authored values within the setters' limits.
    virtual void ClampAuthored() {}

private:
    friend class PhysicsWorld;

    ColliderType _type;
    Vector3 _center;
    bool _isTrigger = false;
    PhysicsLayer _layer;
    uint32_t _id = 0;
    PhysicsWorld* _world = nullptr;
    physics_detail::ColliderRecord* _record = nullptr;
};

class BoxCollider : public Collider {
public:
    static void Reflect(Reflector<BoxCollider>& r);
    BoxCollider() : Collider(ColliderType::Box) {}
    // Full edge lengths.
    Vector3 size() const { return _size; }
    void SetSize(Vector3 size);

protected:
    void ClampAuthored() override { SetSize(_size); }

private:
    Vector3 _size = Vector3::one();
};

class SphereCollider : public Collider {
public:
    static void Reflect(Reflector<SphereCollider>& r);
    SphereCollider() : Collider(ColliderType::Sphere) {}
    // Scaled by the largest component of the world scale.
    float radius() const { return _radius; }
    void SetRadius(float radius);

protected:
    void ClampAuthored() override { SetRadius(_radius); }

private:
    float _radius = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    static void Reflect(Reflector<CapsuleCollider>& r);
    CapsuleCollider() : Collider(ColliderType::Capsule) {}
    float radius() const { return _radius; }
    void SetRadius(float radius);
    // Total height, caps included; never less than twice the radius.
    float height() const { return _height; }
    void SetHeight(float height);
    // Axis of the capsule: 0 = x, 1 = y, 2 = z.
    int direction() const { return _direction; }
    void SetDirection(int axis);

protected:
    void ClampAuthored() override;

private:
    float _radius = 0.5f;
    float _height = 2;
    int _direction = 1;
};

// A convex hull of the vertices, or (not convex) a triangle mesh. A triangle mesh is static
// geometry only: on a body it is left out with a warning.
class MeshCollider : public Collider {
public:
    static void Reflect(Reflector<MeshCollider>& r);
    MeshCollider() : Collider(ColliderType::Mesh) {}
    bool convex() const { return _convex; }
    void SetConvex(bool convex);
    // Triangles as index triples into `vertices` (a convex hull uses the vertices only).
    void SetMesh(std::vector<Vector3> vertices, std::vector<uint32_t> indices);
    const std::vector<Vector3>& vertices() const { return _vertices; }
    const std::vector<uint32_t>& indices() const { return _indices; }

private:
    bool _convex = false;
    std::vector<Vector3> _vertices;
    std::vector<uint32_t> _indices;
};

}  // namespace engine
