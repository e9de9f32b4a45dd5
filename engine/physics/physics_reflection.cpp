/*
 * Tells the reflection system how physics values are written in files and which members of the
 * physics components are read from them. The EnumNames tables map text to enum values, and the
 * codecs turn names into layer indices, layer masks and constraint bits, reporting what they can't
 * read through the ReadContext. The Reflect methods bind file keys to private members, and
 * RegisterPhysicsTypes makes the components known. Layer names are looked up during the read, so
 * they must be in the layer table by then.
 */
#include "engine/physics/physics_reflection.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {

// [SECTION] Enumerations

std::span<const EnumName<ForceMode>> EnumNames(ForceMode) {
    // The array is static because the returned span only points at it and outlives the call.
    static constexpr EnumName<ForceMode> names[] = {{"Force", ForceMode::Force},
                                                    {"Acceleration", ForceMode::Acceleration},
                                                    {"Impulse", ForceMode::Impulse},
                                                    {"VelocityChange", ForceMode::VelocityChange}};
    return names;
}

std::span<const EnumName<RigidbodyConstraints>> EnumNames(RigidbodyConstraints) {
    // Combined names stand beside the single axes, so a file may write "FreezeRotation" for three
    // bits. ReadConstraintName searches this table too, which makes it the one place to add a
    // spelling.
    static constexpr EnumName<RigidbodyConstraints> names[] = {
        {"None", kConstraintsNone},
        {"FreezePositionX", kFreezePositionX},
        {"FreezePositionY", kFreezePositionY},
        {"FreezePositionZ", kFreezePositionZ},
        {"FreezeRotationX", kFreezeRotationX},
        {"FreezeRotationY", kFreezeRotationY},
        {"FreezeRotationZ", kFreezeRotationZ},
        {"FreezePosition", kFreezePosition},
        {"FreezeRotation", kFreezeRotation},
        {"FreezeAll", kFreezeAll}};
    return names;
}

std::span<const EnumName<QueryTriggerInteraction>> EnumNames(QueryTriggerInteraction) {
    static constexpr EnumName<QueryTriggerInteraction> names[] = {
        {"Ignore", QueryTriggerInteraction::Ignore}, {"Collide", QueryTriggerInteraction::Collide}};
    return names;
}

std::span<const EnumName<ColliderType>> EnumNames(ColliderType) {
    static constexpr EnumName<ColliderType> names[] = {{"Box", ColliderType::Box},
                                                       {"Sphere", ColliderType::Sphere},
                                                       {"Capsule", ColliderType::Capsule},
                                                       {"Mesh", ColliderType::Mesh}};
    return names;
}

// [SECTION] Codecs

namespace {
// Shared by the single layer and the layer list, so both refuse an unknown name with the same
// message.
bool ReadLayerName(const Value& v, int& layer, ReadContext& ctx) {
    if (!v.isString()) return detail::TypeFault(v, "layer name", ctx);
    layer = PhysicsLayers::NameToLayer(v.asString());
    if (layer < 0) return ctx.Fail("unknown layer '" + v.asString() + "'");
    return true;
}

bool ReadConstraintName(const Value& v, uint32_t& bits, ReadContext& ctx) {
    if (!v.isString()) return detail::TypeFault(v, "constraint name", ctx);
    for (const auto& n : EnumNames(RigidbodyConstraints{}))
        if (v.asString() == n.name) {
            // The value is merged into what is already there, so a list builds up its set and a
            // repeated name changes nothing: "FreezePositionY" then "FreezeRotationX" gives 4 | 16
            // = 20.
            bits |= n.value;
            return true;
        }
    return ctx.Fail("unknown constraint '" + v.asString() + "'");
}
}  // namespace

bool FieldCodec<PhysicsLayer>::Read(const Value& v, PhysicsLayer& out, ReadContext& ctx) {
    return ReadLayerName(v, out.index, ctx);
}

bool FieldCodec<LayerMask>::Read(const Value& v, LayerMask& out, ReadContext& ctx) {
    if (!v.isArray()) return detail::TypeFault(v, "array of layer names", ctx);
    // The set is gathered in a local and stored at the end, so a list with one bad name leaves the
    // target mask as it was. An empty list stores 0.
    uint32_t bits = 0;
    for (size_t i = 0; i < v.items().size(); ++i) {
        // Held for the length of the loop body, so that a fault is reported against this element
        // of the list.
        auto at = ctx.Enter(i);
        int layer = 0;
        if (!ReadLayerName(v.items()[i], layer, ctx)) return false;
        bits |= 1u << layer;
    }
    out.bits = bits;
    return true;
}

bool FieldCodec<RigidbodyConstraints>::Read(const Value& v, RigidbodyConstraints& out,
                                            ReadContext& ctx) {
    uint32_t bits = 0;
    if (v.isNumber()) {
        if (!ReadValue(v, bits, ctx)) return false;
        // The named bits add up to 126 (bits 1 to 6). 112 passes as the three rotation axes, while
        // 1 or 128 has a bit outside the set and is refused.
        if (bits & ~uint32_t(kFreezeAll)) return ctx.Fail("not a set of constraints");
    } else if (v.isArray()) {
        for (size_t i = 0; i < v.items().size(); ++i) {
            auto at = ctx.Enter(i);
            if (!ReadConstraintName(v.items()[i], bits, ctx)) return false;
        }
    } else if (v.isString()) {
        if (!ReadConstraintName(v, bits, ctx)) return false;
    } else {
        return detail::TypeFault(v, "constraint names", ctx);
    }
    // Reached only when the whole value was read, so a failed read leaves the old constraints in
    // place.
    out = static_cast<RigidbodyConstraints>(bits);
    return true;
}

// [SECTION] Components

void Rigidbody::Reflect(Reflector<Rigidbody>& r) {
    // Fields are bound to the members themselves, so reading a file doesn't go through the
    // setters; the operations expose those separately by name. The key strings are the file
    // format, and renaming one breaks existing content.
    r.Name("Rigidbody")
        .Field("mass", &Rigidbody::_mass)
        .Field("drag", &Rigidbody::_drag)
        .Field("angularDrag", &Rigidbody::_angularDrag)
        .Field("maxAngularVelocity", &Rigidbody::_maxAngularVelocity)
        .Field("useGravity", &Rigidbody::_useGravity)
        .Field("isKinematic", &Rigidbody::_isKinematic)
        .Field("constraints", &Rigidbody::_constraints)
        .Field("velocity", &Rigidbody::_velocity)
        .Field("angularVelocity", &Rigidbody::_angularVelocity)
        .Operation("SetMass", &Rigidbody::SetMass)
        .Operation("SetIsKinematic", &Rigidbody::SetIsKinematic)
        .Operation("SetUseGravity", &Rigidbody::SetUseGravity);
}

void Collider::Reflect(Reflector<Collider>& r) {
    r.Name("Collider")
        .Field("center", &Collider::_center)
        .Field("isTrigger", &Collider::_isTrigger)
        .Field("layer", &Collider::_layer)
        .Operation("SetIsTrigger", &Collider::SetIsTrigger);
}

void BoxCollider::Reflect(Reflector<BoxCollider>& r) {
    // Base pulls in the fields of Collider, so center, isTrigger and layer are declared once for
    // the four shapes.
    r.Name("BoxCollider").Base<Collider>().Field("size", &BoxCollider::_size);
}

void SphereCollider::Reflect(Reflector<SphereCollider>& r) {
    r.Name("SphereCollider").Base<Collider>().Field("radius", &SphereCollider::_radius);
}

void CapsuleCollider::Reflect(Reflector<CapsuleCollider>& r) {
    r.Name("CapsuleCollider")
        .Base<Collider>()
        .Field("radius", &CapsuleCollider::_radius)
        .Field("height", &CapsuleCollider::_height)
        .Field("direction", &CapsuleCollider::_direction);
}

void MeshCollider::Reflect(Reflector<MeshCollider>& r) {
    r.Name("MeshCollider")
        .Base<Collider>()
        .Field("convex", &MeshCollider::_convex)
        .Field("vertices", &MeshCollider::_vertices)
        .Field("indices", &MeshCollider::_indices);
}

void RegisterPhysicsTypes() {
    RegisterType<Rigidbody>();
    RegisterType<Collider>();
    RegisterType<BoxCollider>();
    RegisterType<SphereCollider>();
    RegisterType<CapsuleCollider>();
    RegisterType<MeshCollider>();
}

}  // namespace engine
