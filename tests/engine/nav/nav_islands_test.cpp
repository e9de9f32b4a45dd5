/*
 * Tests how colliders are turned into island outlines at sea level and how a navigation mesh is
 * built around them. The parameterized cases cut one collider at height 0 and compare the enclosed
 * area with a hand-computed value, which leaves the choice and order of the outline points open.
 * The last test goes the whole way: it fills a world, collects the outlines of the colliders that
 * count as land, builds the mesh and looks for a path.
 */
#include "engine/nav/nav_islands.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/rigidbody.h"

namespace {
using namespace engine;

// Shoelace formula: j trails i and starts at the last point, so the closing edge is counted too.
// The absolute value makes the winding irrelevant, and an empty outline gives 0 because the loop
// never runs.
float Area(const std::vector<Vector2>& p) {
    float a = 0;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
        a += p[j].x * p[i].y - p[i].x * p[j].y;
    return std::fabs(a) * 0.5f;
}

// An L-shaped prism from y = −2 to 4: 20 × 20 with a 10 × 10 bite, 300 square units.
void LPrism(MeshCollider* mesh) {
    const Vector2 outline[] = {{10, -30}, {30, -30}, {30, -20}, {20, -20}, {20, -10}, {10, -10}};
    std::vector<Vector3> v;
    std::vector<uint32_t> idx;
    for (Vector2 p : outline) {
        v.push_back({p.x, -2, p.y});
        v.push_back({p.x, 4, p.y});
    }
    // Each outline point has its lower vertex at 2i and its upper one at 2i + 1, and each edge
    // becomes a wall of two triangles. For i = 5, j wraps to 0 and gives (10, 11, 0) and (0, 11,
    // 1). There are no caps, as a cut at height 0 meets only the walls.
    for (uint32_t i = 0; i < 6; ++i) {
        uint32_t j = (i + 1) % 6;
        idx.insert(idx.end(), {2 * i, 2 * i + 1, 2 * j, 2 * j, 2 * i + 1, 2 * j + 1});
    }
    mesh->SetMesh(v, idx);
}

struct FootprintCase {
    const char* name;
    std::function<void(GameObject*)> build;
    size_t outlines;
    float area;
    float tolerance;  // relative
};

class Footprints : public ::testing::TestWithParam<FootprintCase> {};

TEST_P(Footprints, OutlineWhereTheColliderMeetsTheSea) {
    World world;
    GameObject* go = world.CreateGameObject("land");
    // Each build function must add a collider, because the result of GetComponent is dereferenced
    // unchecked on the next line.
    GetParam().build(go);
    auto outlines = ColliderFootprints(*go->GetComponent<Collider>(), 0, 64);
    ASSERT_EQ(outlines.size(), GetParam().outlines);
    float area = 0;
    for (auto& o : outlines) area += Area(o.footprint);
    // The small absolute part keeps the bound above zero when the expected area is zero.
    EXPECT_NEAR(area, GetParam().area, GetParam().area * GetParam().tolerance + 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Nav, Footprints,
    ::testing::Values(
        FootprintCase{"TurnedBox",
                      [](GameObject* go) {
                          // A turn about the vertical axis leaves the area at 10 * 6 = 60.
                          go->transform().SetRotation(Quaternion::Euler(0, 45, 0));
                          go->AddComponent<BoxCollider>()->SetSize({10, 4, 6});
                      },
                      1, 60, 1e-4f},
        FootprintCase{"ScaledOffsetBox",
                      [](GameObject* go) {
                          // The default box covers one unit each way, so the scale gives 2 * 3 =
                          // 6; the offset moves the outline without changing its area.
                          go->transform().SetLocalScale({2, 1, 3});
                          auto* box = go->AddComponent<BoxCollider>();
                          box->SetCenter({5, 0, 0});
                      },
                      1, 6, 1e-4f},
        FootprintCase{"SunkenSphere",
                      [](GameObject* go) {
                          // The centre lies 3 below the sea, so the cut has radius sqrt(25 - 9) =
                          // 4. The wider tolerance allows for a polygon standing in for the
                          // circle.
                          go->transform().SetPosition({3, -3, 1});
                          go->AddComponent<SphereCollider>()->SetRadius(5);
                      },
                      1, Mathf::kPi * 16, 0.01f},
        FootprintCase{"SphereInTheAir",
                      [](GameObject* go) {
                          // The lowest point is at height 5, so the sphere never meets the sea.
                          go->transform().SetPosition({0, 10, 0});
                          go->AddComponent<SphereCollider>()->SetRadius(5);
                      },
                      0, 0, 0},
        FootprintCase{"LyingCapsule",
                      [](GameObject* go) {
                          auto* c = go->AddComponent<CapsuleCollider>();
                          c->SetRadius(2);
                          c->SetHeight(10);
                          // Direction 0 lays the capsule along x. The height includes the caps, so
                          // the cut is a 6 by 4 rectangle plus two half circles of radius 2: 24 +
                          // 4 * pi.
                          c->SetDirection(0);
                      },
                      1, 24 + Mathf::kPi * 4, 0.01f},
        FootprintCase{
            "ConvexPyramid",
            [](GameObject* go) {
                auto* m = go->AddComponent<MeshCollider>();
                m->SetConvex(true);
                // A convex mesh needs no indices here. The base is 4 by 4 at -2 and the tip is at
                // 2, so halfway up the cut is 2 by 2.
                m->SetMesh({{-2, -2, -2}, {2, -2, -2}, {2, -2, 2}, {-2, -2, 2}, {0, 2, 0}}, {});
            },
            1, 4, 1e-4f},
        FootprintCase{"ConcaveMesh",
                      [](GameObject* go) { LPrism(go->AddComponent<MeshCollider>()); }, 1, 300,
                      1e-4f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NavIslands, CollectedFromStaticSolidCollidersOnTheLandLayerBuildTheMesh) {
    // Layer names are shared across tests, so the test starts from a fresh set.
    PhysicsLayers::ResetNames();
    int land = PhysicsLayers::GetOrAddLayer("Land");
    World world;
    auto add = [&](const char* name, Vector3 at) {
        GameObject* go = world.CreateGameObject(name);
        go->transform().SetPosition(at);
        return go;
    };
    auto* rock = add("rock", {-20, 0, 0})->AddComponent<CapsuleCollider>();
    rock->SetRadius(8);
    rock->SetHeight(30);
    rock->SetLayer(land);
    auto* l = add("l", {})->AddComponent<MeshCollider>();
    LPrism(l);
    l->SetLayer(land);
    // This one and the next two each break a single condition: the reef is on another layer, the
    // shoal is a trigger, and the ship has a rigidbody.
    add("reef", {30, 0, 20})->AddComponent<SphereCollider>()->SetRadius(4);  // Default layer
    auto* shoal = add("shoal", {0, 0, 20})->AddComponent<SphereCollider>();
    shoal->SetRadius(3);
    shoal->SetIsTrigger(true);
    shoal->SetLayer(land);
    GameObject* ship = add("ship", {0, 0, -20});
    ship->AddComponent<Rigidbody>();
    ship->AddComponent<BoxCollider>()->SetLayer(land);

    NavSeaArena sea;
    sea.seaMin = {-50, -40};
    sea.seaMax = {50, 40};
    sea.islands = CollectIslandFootprints(world, PhysicsLayers::GetMask({"Land"}), 0);
    ASSERT_EQ(sea.islands.size(), 2u) << "the rock and the L only";
    NavMeshBuildSettings settings;
    // With no agent radius the mesh reaches right up to the shores, so its area can be compared
    // with the plain outlines.
    settings.agentRadius = 0;
    settings.cellSize = 0.25f;
    auto mesh = NavMesh::Build(sea, settings);
    ASSERT_TRUE(mesh);
    NavMeshTriangulation t = mesh->CalculateTriangulation();
    double area = 0;
    // Sums half the cross product of two edges for each triangle; the bound skips an incomplete
    // last one.
    for (size_t i = 0; i + 2 < t.indices.size(); i += 3) {
        Vector3 a = t.vertices[t.indices[i]], b = t.vertices[t.indices[i + 1]],
                c = t.vertices[t.indices[i + 2]];
        area += 0.5 * Vector3::Cross(b - a, c - a).magnitude();
    }
    // The sea is 100 * 80 = 8000; less the L's 300 and the rock's circle of radius 8 (about 201),
    // some 7499 remain, give or take 40.
    EXPECT_NEAR(area, 8000 - 300 - Mathf::kPi * 64, 8000 * 0.005f);
    NavMeshPath path;
    ASSERT_TRUE(mesh->CalculatePath({-40, 0, 0}, {0, 0, 0}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    // The straight line would cross the rock, which spans x from -28 to -12, so the path needs at
    // least one bend between its two ends.
    EXPECT_GE(path.corners.size(), 3u);
}

}  // namespace
