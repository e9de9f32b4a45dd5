/*
 * Builds meshes from a rectangle of sea with islands cut out and checks them against plain
 * geometry. The area test compares the summed triangles with a worked-out area for several agent
 * radii, while the path tests share one mesh built in SetUp and look at path status, corners and
 * nearest points. The last tests cover refused builds and the global active mesh, which has to be
 * forgotten when its owner destroys it.
 */
#include "engine/nav/nav_mesh.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
using namespace engine;

// Adds half the length of the cross product for each index triple, so winding does not matter. The
// sum is kept in double to limit rounding over many small triangles, and at() throws on an index
// past the vertices.
float TriangulationArea(const NavMeshTriangulation& t) {
    double area = 0;
    for (size_t i = 0; i + 2 < t.indices.size(); i += 3) {
        Vector3 a = t.vertices.at(t.indices[i]), b = t.vertices.at(t.indices[i + 1]),
                c = t.vertices.at(t.indices[i + 2]);
        area += 0.5 * Vector3::Cross(b - a, c - a).magnitude();
    }
    return static_cast<float>(area);
}

// Distance on the sea plane from point p to segment ab.
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    // t is the projection of p on ab as a fraction of its length, held to 0..1 so that a point
    // beyond an end is measured to that end. If a equals b, the 1e-9 floor prevents a division by
    // zero, t is 0 and the distance is to a.
    float t = std::clamp(Vector2::Dot(p - a, ab) / std::max(ab.sqrMagnitude(), 1e-9f), 0.0f, 1.0f);
    return (a + ab * t - p).magnitude();
}

// Drops the height: the sea plane is x and z, so the result's y is the world's z.
Vector2 Flat(Vector3 v) { return {v.x, v.z}; }

// 100 × 80 of sea with a large round island between the west and the centre and a small one.
NavSeaArena Arena() {
    NavSeaArena arena;
    arena.seaMin = {-50, -40};
    arena.seaMax = {50, 40};
    arena.islands.push_back(NavIsland::Circle({-20, 0}, 8, 48));
    arena.islands.push_back(NavIsland::Circle({20, 10}, 5, 48));
    return arena;
}

// Shoelace sum. j trails i by one and starts at the last point, so the closing edge is counted,
// and fabs makes either winding give the same area. An empty outline skips the loop and gives 0.
float PolygonArea(const std::vector<Vector2>& p) {
    float a = 0;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
        a += p[j].x * p[i].y - p[i].x * p[j].y;
    return std::fabs(a) * 0.5f;
}

struct AreaCase {
    float agentRadius;
    bool concaveIsland;
    float tolerance;  // relative
};

class NavTriangulation : public ::testing::TestWithParam<AreaCase> {};

TEST_P(NavTriangulation, TotalAreaIsTheSeaMinusTheIslands) {
    const AreaCase& c = GetParam();
    NavSeaArena arena = Arena();
    // An L-shaped island, convex nowhere near: 20 × 20 with a 10 × 10 bite.
    NavIsland l{{{10, -30}, {30, -30}, {30, -20}, {20, -20}, {20, -10}, {10, -10}}};
    if (c.concaveIsland) arena.islands.push_back(l);
    NavMeshBuildSettings settings;
    settings.agentRadius = c.agentRadius;
    settings.cellSize = 0.25f;
    std::string error;
    auto mesh = NavMesh::Build(arena, settings, &error);
    ASSERT_TRUE(mesh) << error;
    float r = c.agentRadius;
    // The agent's radius narrows the sea from all four sides: for r = 1.5 this is 97 × 77 = 7469.
    float expected = (100 - 2 * r) * (80 - 2 * r);
    // The round islands grow into rounder ones; the L by its offset outline: area + perimeter × r
    // + π r² (convex corners) − the inner corner's square (r² − π r² ÷ 4 correction is small).
    expected -= Mathf::kPi * ((8 + r) * (8 + r) + (5 + r) * (5 + r));
    // The L has a footprint of 300 and an outline 80 long, so for r = 1 this takes away 300 + 80 +
    // about 2.4.
    if (c.concaveIsland) expected -= PolygonArea(l.footprint) + 80 * r + Mathf::kPi * r * r * 0.75f;
    NavMeshTriangulation t = mesh->CalculateTriangulation();
    ASSERT_GE(t.indices.size(), 3u);
    EXPECT_EQ(t.indices.size() % 3, 0u);
    // The cast turns a negative index into a huge one, so a single comparison rejects both ends of
    // the range. It has to pass before the unchecked indexing below.
    for (int i : t.indices) ASSERT_LT(static_cast<size_t>(i), t.vertices.size());
    // With radius 0 and no L the expected area is 8000 − π × 89, about 7720, so a tolerance of
    // 0.005 allows about 39.
    EXPECT_NEAR(TriangulationArea(t), expected, expected * c.tolerance);
    // No triangle lies on an island (outlines are simplified within a cell or so).
    for (size_t i = 0; i + 2 < t.indices.size(); i += 3) {
        Vector3 centre = (t.vertices[t.indices[i]] + t.vertices[t.indices[i + 1]] +
                          t.vertices[t.indices[i + 2]]) /
                         3.0f;
        EXPECT_GT(Vector2::Distance(Flat(centre), {-20, 0}), 8 + r - 0.5f);
        EXPECT_GT(Vector2::Distance(Flat(centre), {20, 10}), 5 + r - 0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Nav, NavTriangulation,
                         ::testing::Values(AreaCase{0, false, 0.005f}, AreaCase{1.5f, false, 0.01f},
                                           AreaCase{0, true, 0.005f}, AreaCase{1, true, 0.01f}));

class NavPaths : public ::testing::Test {
protected:
    static constexpr float kRadius = 1.5f;
    std::unique_ptr<NavMesh> mesh;
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the mesh
    // without checking it.
    void SetUp() override {
        NavMeshBuildSettings settings;
        settings.agentRadius = kRadius;
        mesh = NavMesh::Build(Arena(), settings);
        ASSERT_TRUE(mesh);
    }
};

TEST_F(NavPaths, APathAroundAnIslandIsCompleteAndItsCornersAvoidTheIsland) {
    NavMeshPath path;
    // The straight line between these ends passes through (-20, 0), the middle of the big island,
    // so no direct path exists.
    ASSERT_TRUE(mesh->CalculatePath({-40, 0, 0.5f}, {0, 0, -0.5f}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    ASSERT_GE(path.corners.size(), 3u) << "it must bend round the island";
    EXPECT_NEAR(Vector3::Distance(path.corners.front(), {-40, 0, 0.5f}), 0, 0.05f);
    EXPECT_NEAR(Vector3::Distance(path.corners.back(), {0, 0, -0.5f}), 0, 0.05f);
    for (size_t i = 0; i < path.corners.size(); ++i) {
        // Corners may cut slightly into the grown outline at 9.5: the limit is 8 + 1.125 = 9.125.
        // The segments between them need only clear the rock's own 8.
        EXPECT_GT(Vector2::Distance(Flat(path.corners[i]), {-20, 0}), 8 + kRadius * 0.75f);
        if (i > 0) {
            EXPECT_GT(SegmentDistance({-20, 0}, Flat(path.corners[i - 1]), Flat(path.corners[i])),
                      8)
                << "segment " << i << " crosses the island";
        }
    }
    // A taut route round a circle of 9.5 has two tangents of about 17.6 and an arc of about 9.4,
    // some 44.6 in all. A straight line would be 40.
    EXPECT_GT(path.Length(), 40.0f);
    EXPECT_LT(path.Length(), 48.0f) << "round the island, not far about";
}

TEST_F(NavPaths, ADestinationInsideAnIslandGivesAPartialPathToItsShore) {
    NavMeshPath path;
    ASSERT_TRUE(mesh->CalculatePath({-40, 0, 0}, {20, 0, 10}, path));  // the small island's centre
    // A partial path still makes the call return true, so callers have to read the status to tell
    // it from a complete one.
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    ASSERT_GE(path.corners.size(), 2u);
    float shore = Vector2::Distance(Flat(path.corners.back()), {20, 10});
    EXPECT_NEAR(shore, 5 + kRadius, 0.5f);
}

TEST_F(NavPaths, AStartOffTheMeshIsInvalid) {
    NavMeshPath path;
    // A stale corner goes in first to show that a failed call empties the path.
    path.corners.push_back({1, 2, 3});
    EXPECT_FALSE(mesh->CalculatePath({-20, 0, 0}, {0, 0, 0}, path));  // on the big island
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners.empty());
    EXPECT_FALSE(mesh->CalculatePath({500, 0, 0}, {0, 0, 0}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
}

TEST_F(NavPaths, WaterCutOffFromTheStartGivesAPartialPath) {
    // A lagoon: a ring of four walls around (0, 25) closes it off from the open sea.
    NavSeaArena arena = Arena();
    // The walls meet edge to edge at x = ±10. Growing them by the agent's radius of 1 makes them
    // overlap there, so no gap is left to slip through.
    arena.islands.push_back(NavIsland::Rectangle({-10, 15}, {10, 17}));
    arena.islands.push_back(NavIsland::Rectangle({-10, 33}, {10, 35}));
    arena.islands.push_back(NavIsland::Rectangle({-12, 15}, {-10, 35}));
    arena.islands.push_back(NavIsland::Rectangle({10, 15}, {12, 35}));
    NavMeshBuildSettings settings;
    settings.agentRadius = 1;
    auto walled = NavMesh::Build(arena, settings);
    ASSERT_TRUE(walled);
    NavMeshPath path;
    ASSERT_TRUE(walled->CalculatePath({0, 0, -20}, {0, 0, 25}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    Vector3 end = path.corners.back();
    EXPECT_FALSE(std::fabs(end.x) < 10 && end.z > 17 && end.z < 33)
        << "it stops outside the lagoon's wall, at " << end.x << ", " << end.z;
    // The inner faces of the north and south walls are 8 from the lagoon's centre, and the agent's
    // radius adds 1.
    EXPECT_GT(Vector2::Distance(Flat(end), {0, 25}), 8 + 1);
}

TEST_F(NavPaths, SamplePositionFindsTheNearestPointWithinReach) {
    Vector3 hit;
    EXPECT_TRUE(mesh->SamplePosition({0, 0, 0}, 1, hit));
    EXPECT_NEAR(Vector3::Distance(hit, {0, 0, 0}), 0, 0.05f);
    // The nearest water to the centre is 8 + 1.5 = 9.5 away, so a reach of 2 finds nothing and a
    // reach of 12 succeeds.
    EXPECT_FALSE(mesh->SamplePosition({-20, 0, 0}, 2, hit))
        << "the island's centre is far from water";
    ASSERT_TRUE(mesh->SamplePosition({-20, 0, 0}, 12, hit));
    EXPECT_NEAR(Vector2::Distance(Flat(hit), {-20, 0}), 8 + kRadius, 0.5f);
}

TEST(NavMeshBuild, RefusesAnEmptySeaAndIslandsCoveringEverything) {
    std::string error;
    NavSeaArena empty;
    // Setting one corner to the other gives no area whatever the default bounds are.
    empty.seaMax = empty.seaMin;
    EXPECT_FALSE(NavMesh::Build(empty, {}, &error));
    EXPECT_FALSE(error.empty());
    NavSeaArena covered;
    // This arena keeps its default bounds, so the case depends on the rectangle being larger than
    // the default sea.
    covered.islands.push_back(NavIsland::Rectangle({-60, -60}, {60, 60}));
    EXPECT_FALSE(NavMesh::Build(covered, {}, &error));
}

TEST(NavMeshBuild, ActiveMeshIsClearedWhenDestroyed) {
    auto mesh = NavMesh::Build(Arena());
    ASSERT_TRUE(mesh);
    // SetActive takes a raw pointer while the unique_ptr stays the owner. Unless the mesh's
    // destruction clears it, active() would dangle after reset().
    NavMesh::SetActive(mesh.get());
    EXPECT_EQ(NavMesh::active(), mesh.get());
    std::vector<DebugLine> lines;
    mesh->CollectDebugLines(lines);
    EXPECT_GE(lines.size(), static_cast<size_t>(mesh->polygonCount()));
    mesh.reset();
    EXPECT_EQ(NavMesh::active(), nullptr);
}

}  // namespace
