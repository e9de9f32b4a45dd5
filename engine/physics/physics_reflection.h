// How files name physics values, and the registration of the physics components. Include this
// in the .cpp that reflects a class with a PhysicsLayer, LayerMask or RigidbodyConstraints
// field:
//
//   { "type": "Rigidbody", "mass": 40, "drag": 1.5, "useGravity": false,
//     "constraints": ["FreezePositionY", "FreezeRotationX", "FreezeRotationZ"] },
//   { "type": "BoxCollider", "size": [2, 1, 5], "center": [0, 0.5, 0], "layer": "Ship" },
//   { "type": "SphereCollider", "radius": 8, "isTrigger": true, "layer": "Range" }
//
// Layers are given by name and must be named before the file is read; an unknown name is a
// fault of the file, not a fresh layer, so a misspelt layer cannot go unnoticed.
#pragma once

#include "engine/assets/reflection.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/physics_types.h"

namespace engine {

// Registers Rigidbody, the colliders (Collider, BoxCollider, SphereCollider, CapsuleCollider,
// MeshCollider) by name; call once at start-up, before reading content.
void RegisterPhysicsTypes();

// A layer name: "Land".
template <>
struct FieldCodec<PhysicsLayer> {
    static bool Read(const Value& v, PhysicsLayer& out, ReadContext& ctx);
};

// A list of layer names: ["Land", "Target"]; [] for none.
template <>
struct FieldCodec<LayerMask> {
    static bool Read(const Value& v, LayerMask& out, ReadContext& ctx);
};

// A name ("FreezeRotation"), a list of names, or the bits as a number.
template <>
struct FieldCodec<RigidbodyConstraints> {
    static bool Read(const Value& v, RigidbodyConstraints& out, ReadContext& ctx);
};

}  // namespace engine
