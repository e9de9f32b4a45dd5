/*
 * Places colliders at known positions and asks the physics world about them without taking a step,
 * so queries must see objects as soon as they are created or changed. Overlap results are turned
 * into object names and compared as ordered lists, while ray hits are checked for collider,
 * distance, point and normal. The probes are small or lie just inside or outside a shape, so an
 * answer based on bounds, a stale size or an ignored rotation would differ. Further scenes cover
 * capsules, meshes and the debug outlines.
 */
#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace {
using namespace engine;
using test::PhysicsTest;

// Keeps the order of the result, because the tests check that order too.
std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> out;
    for (Collider* c : colliders) out.push_back(c->gameObject()->name());
    return out;
}

class Queries : public PhysicsTest {
protected:
    int target = 0;
    void SetUp() override {
        PhysicsTest::SetUp();
        target = PhysicsLayers::GetOrAddLayer("Target");
        // Created out of order of their positions, so the order returned is the id order.
        Box(Object("hullB", {4, 0, 0}), {1, 1, 1})->SetLayer(target);
        Sphere(Object("rangeA", {0, 0, 0}), 1, true)->SetLayer(target);
        Box(Object("hullA", {1.5f, 0, 0}), {1, 1, 1})->SetLayer(target);
        Box(Object("rock", {0, 0, 2}), {1, 1, 1});  // Default layer
        // The one collider here with a body; the others are static, and queries have to find both
        // kinds.
        GameObject* ship = Object("ship", {-4, 0, 0});
        Box(ship, {1, 1, 1})->SetLayer(target);
        Body(ship);
    }
};

// All five colliders are within 5 units, so the differences come from the mask and the trigger
// setting alone. With neither given, an overlap covers every layer used here and includes
// triggers.
TEST_F(Queries, SphereOnALayerWithAndWithoutTriggersInIdOrder) {
    uint32_t mask = PhysicsLayers::GetMask({"Target"});
    EXPECT_EQ(Names(physics.OverlapSphere({0, 0, 0}, 5, mask)),
              (std::vector<std::string>{"hullB", "rangeA", "hullA", "ship"}));
    EXPECT_EQ(Names(physics.OverlapSphere({0, 0, 0}, 5, mask, QueryTriggerInteraction::Ignore)),
              (std::vector<std::string>{"hullB", "hullA", "ship"}));
    EXPECT_EQ(Names(physics.OverlapSphere({0, 0, 0}, 5)),
              (std::vector<std::string>{"hullB", "rangeA", "hullA", "rock", "ship"}));
    // "Water" is a known layer with no collider on it.
    EXPECT_TRUE(physics.OverlapSphere({0, 0, 0}, 5, PhysicsLayers::GetMask({"Water"})).empty());
}

TEST_F(Queries, OverlapsAreExactNotBoundingBoxes) {
    uint32_t mask = PhysicsLayers::GetMask({"Target"});
    // hullA's corner (2, 0.5, 0.5) lies 0.85 from (2.6, 1.1, 0.5): a sphere of 0.8 there misses
    // it though the sphere's bounds overlap the box; hullB lies 1.08 away.
    EXPECT_TRUE(physics.OverlapSphere({2.6f, 1.1f, 0.5f}, 0.8f, mask).empty());
    // A radius of 0.9 exceeds the 0.85 to hullA's corner but not the 1.08 to hullB, and the
    // trigger sphere is about 1.87 away.
    EXPECT_EQ(Names(physics.OverlapSphere({2.6f, 1.1f, 0.5f}, 0.9f, mask)),
              (std::vector<std::string>{"hullA"}));
    // The trigger sphere (radius 1 at the origin) against a box at its bounds' corner.
    EXPECT_TRUE(
        physics.OverlapBox({0.9f, 0.9f, 0.9f}, {0.1f, 0.1f, 0.1f}, Quaternion::identity(), mask)
            .empty());
}

TEST_F(Queries, BoxHonoursItsRotation) {
    uint32_t mask = PhysicsLayers::GetMask({"Target"});
    // A long thin box along x through the origin reaches hullA; turned 90° about y it does not.
    Vector3 half{2, 0.1f, 0.1f};
    // The box is given by half extents, so it reaches x = 2 and overlaps hullA, which starts at x
    // = 1. Triggers are left out because the range at the origin would match at any angle.
    EXPECT_EQ(Names(physics.OverlapBox({0, 0, 0}, half, Quaternion::identity(), mask,
                                       QueryTriggerInteraction::Ignore)),
              (std::vector<std::string>{"hullA"}));
    // Turned, the box runs along z and meets the rock, but the rock is not on the mask.
    EXPECT_TRUE(physics
                    .OverlapBox({0, 0, 0}, half, Quaternion::Euler(0, 90, 0), mask,
                                QueryTriggerInteraction::Ignore)
                    .empty());
    EXPECT_EQ(Names(physics.OverlapBox({0, 0, 0}, half, Quaternion::Euler(0, 90, 0), mask)),
              (std::vector<std::string>{"rangeA"}));
}

// The object's scale applies to the collider's centre as well as to its size.
TEST_F(Queries, CentreOffsetsAndScaleShapeTheColliders) {
    GameObject* far = Object("far", {20, 0, 0});
    far->transform().SetLocalScale({2, 2, 2});
    auto* box = Box(far, {1, 1, 1});
    box->SetCenter({0, 0, 3});  // scaled: 6 units forward, 2 units wide
    // The object's own origin is empty, because the box has moved away from it.
    EXPECT_TRUE(physics.OverlapSphere({20, 0, 0}, 0.5f).empty());
    // The box covers z from 5 to 7 here, so 6.9 is just inside.
    EXPECT_EQ(Names(physics.OverlapSphere({20, 0, 6.9f}, 0.05f)),
              (std::vector<std::string>{"far"}));
    // Scaled, the box is now 1 deep and covers z from 5.5 to 6.5, which leaves the same probe
    // outside.
    box->SetSize({1, 1, 0.5f});
    EXPECT_TRUE(physics.OverlapSphere({20, 0, 6.9f}, 0.05f).empty()) << "size changes apply";
}

TEST_F(Queries, RaycastFindsTheNearestOnTheMask) {
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({10, 0, 0}, {-1, 0, 0}, hit, 100));
    EXPECT_EQ(hit.collider->gameObject()->name(), "hullB");
    // hullB's near face is at 4.5, and the ray starts at 10. The normal points back towards the
    // ray's origin.
    EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);
    EXPECT_NEAR(hit.point.x, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, 1, 1e-3f);
    // On this line the rock's face at z = 2.5 comes before the range's surface at z = 1.
    ASSERT_TRUE(physics.Raycast({0, 0, 10}, {0, 0, -1}, hit, 100));
    EXPECT_EQ(hit.collider->gameObject()->name(), "rock");
    // The mask removes the rock, and the trigger behind it is hit only because triggers are asked
    // for; overlaps include them by default, rays do not.
    ASSERT_TRUE(physics.Raycast({0, 0, 10}, {0, 0, -1}, hit, 100,
                                PhysicsLayers::GetMask({"Target"}),
                                QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider->gameObject()->name(), "rangeA");
    EXPECT_FALSE(
        physics.Raycast({0, 0, 10}, {0, 0, -1}, hit, 100, PhysicsLayers::GetMask({"Target"})))
        << "triggers are ignored by default";
    // The limit of 5 falls short of the face 5.5 away.
    EXPECT_FALSE(physics.Raycast({10, 0, 0}, {-1, 0, 0}, hit, 5));
    ASSERT_TRUE(physics.Raycast({-10, 0, 0}, {1, 0, 0}, hit, 100));
    EXPECT_EQ(hit.collider->gameObject()->name(), "ship") << "body colliders are hit too";
}

TEST_F(PhysicsTest, CapsuleAndMeshColliders) {
    GameObject* pole = Object("pole", {0, 0, 0});
    auto* capsule = pole->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.5f);
    // The height includes the round ends, so half of 4 gives the reach of 2.
    capsule->SetHeight(4);
    capsule->SetDirection(2);  // along z: reaches z = ±2
    EXPECT_EQ(Names(physics.OverlapSphere({0, 0, 1.9f}, 0.05f)),
              (std::vector<std::string>{"pole"}));
    EXPECT_TRUE(physics.OverlapSphere({0, 1.9f, 0}, 0.05f).empty());

    // A square island as a triangle mesh (static) and a convex wedge on a body.
    GameObject* island = Object("island", {10, 0, 0});
    auto* mesh = island->AddComponent<MeshCollider>();
    // Four base corners and a peak at height 2. The indices form four sloping sides and two base
    // triangles, wound so that they face outwards.
    mesh->SetMesh({{-2, 0, -2}, {2, 0, -2}, {2, 0, 2}, {-2, 0, 2}, {0, 2, 0}},
                  {0, 4, 1, 1, 4, 2, 2, 4, 3, 3, 4, 0, 0, 1, 2, 0, 2, 3});
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({10, 10, 0}, {0, -1, 0}, hit, 20));
    EXPECT_EQ(hit.collider, mesh);
    EXPECT_NEAR(hit.point.y, 2, 1e-3f);

    GameObject* wedge = Object("wedge", {-10, 0, 0});
    auto* hull = wedge->AddComponent<MeshCollider>();
    // A convex mesh can move with a body. Its index list stays empty, as the hull is formed from
    // the points alone.
    hull->SetConvex(true);
    hull->SetMesh({{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}, {0, 1, 0}}, {});
    Body(wedge);
    // The probe floats inside the wedge without touching a face, so the hull counts as solid.
    EXPECT_EQ(Names(physics.OverlapSphere({-10, 0.5f, 0}, 0.1f)),
              (std::vector<std::string>{"wedge"}));
    EXPECT_EQ(hull->attachedRigidbody(), wedge->GetComponent<Rigidbody>());
}

TEST_F(PhysicsTest, DebugLinesOutlineEveryCollider) {
    std::vector<DebugLine> lines;
    physics.CollectDebugLines(lines);
    EXPECT_TRUE(lines.empty());
    Box(Object("box", {5, 0, 0}), {2, 2, 2});
    physics.CollectDebugLines(lines);
    ASSERT_EQ(lines.size(), 12u) << "a box has twelve edges";
    for (const DebugLine& l : lines) {
        // Each edge starts at a corner, so x is 4 or 6, one unit from the centre at 5.
        EXPECT_NEAR(std::fabs(l.from.x - 5), 1, 1e-4f);
        EXPECT_NEAR(std::fabs(l.to.y), 1, 1e-4f);
    }
}

}  // namespace
