// Munitions: round shot in two weights and a heated ball, big enough to be followed in flight
// from the follow camera (a lighter band marks each ball so it reads as iron, not a dot); the
// swivel gun that fires them, its barrel along +z; and the flat arrow laid on the sea that
// shows where the player drags the aim.
#include "model_kit.h"
#include "models.h"

namespace modelgen {

namespace {

std::shared_ptr<Mesh> Shot(const char* name, float radius, Color iron, Color band) {
    auto mesh = std::make_shared<Mesh>(name);
    AddSphere(*mesh, At({0, 0, 0}), radius, 10, 7, iron);
    AddCylinder(*mesh, At({0, -radius * 0.12f, 0}), radius * 1.02f, radius * 1.02f, radius * 0.24f,
                10, band);
    return mesh;
}

std::shared_ptr<Mesh> Cannon() {
    auto mesh = std::make_shared<Mesh>("Cannon");
    const Color bronze = Hex(0x3d3a36), rim = Hex(0x6b665e), wood = Hex(0x6e4424);
    AddBox(*mesh, At({0, -0.25f, -0.1f}), {0.7f, 0.3f, 0.9f}, wood);
    // Barrel: a tapered cylinder turned from +y onto +z, with a muzzle ring.
    AddCylinder(*mesh, At({0, 0.05f, -0.45f}, {90, 0, 0}), 0.24f, 0.18f, 1.5f, 10, bronze);
    AddCylinder(*mesh, At({0, 0.05f, 0.95f}, {90, 0, 0}), 0.23f, 0.23f, 0.14f, 10, rim);
    AddSphere(*mesh, At({0, 0.05f, -0.5f}), 0.22f, 8, 5, bronze);
    return mesh;
}

std::shared_ptr<Mesh> AimMarker() {
    auto mesh = std::make_shared<Mesh>("AimMarker");
    // From 3 to 13 units ahead: a shaft and a head, flat on the water.
    const std::vector<Vector2> outline = {{-0.35f, 3},    {0.35f, 3}, {0.35f, 10.5f},
                                          {1.1f, 10.5f},  {0, 13},    {-1.1f, 10.5f},
                                          {-0.35f, 10.5f}};
    AddExtrude(*mesh, Matrix4x4::identity(), outline, 0.05f, Color::white());
    // Chevrons along the shaft lead the eye outwards.
    for (float z : {4.5f, 6.5f, 8.5f}) {
        const std::vector<Vector2> chevron = {{-0.9f, z},     {0, z + 0.8f},
                                              {0.9f, z},      {0.9f, z + 0.45f},
                                              {0, z + 1.25f}, {-0.9f, z + 0.45f}};
        AddExtrude(*mesh, Matrix4x4::identity(), chevron, 0.06f, Color::white());
    }
    return mesh;
}

}  // namespace

std::vector<NamedModel> Munitions() {
    const Color iron = Hex(0x2b2b30), ironBand = Hex(0x55555c);
    const Color hot = Hex(0xff7a1c), hotBand = Hex(0xffd05a);
    return {
        {"cannonball.glb", Shot("Cannonball", 0.45f, iron, ironBand)},
        {"cannonball_heavy.glb", Shot("CannonballHeavy", 0.58f, iron, ironBand)},
        {"cannonball_hot.glb", Shot("CannonballHot", 0.5f, hot, hotBand)},
        {"cannon.glb", Cannon()},
        {"aim_marker.glb", AimMarker()},
    };
}

}  // namespace modelgen
