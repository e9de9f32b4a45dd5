/*
 * Checks that random points drawn from a navigation mesh are spread evenly over its area. The
 * generator is used through static calls and keeps one triangulation, taken from the fixture's
 * mesh or set by hand with SetTriangulation, which has to happen before points are drawn.
 * Triangles are picked by their share of the total area, then a point is drawn inside the one
 * picked. The tests count where thousands of points fall, and also cover repeatable seeds and
 * triangles without area.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ai_fixture.h"

namespace ai_test {
namespace {

using varnholt::NavMeshRandomPointGenerator;

bool Finite(Vector3 p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

TEST_F(AiTest, RandomPointsCoverTheWholeMeshEvenlyAndNeverTheIsland) {
    Build(R"({ "objects": [ { "components": [ { "type": "NavMeshRandomPointGenerator" } ] } ] })");
    Frames(1);
    // The sea shrunk by the agent radius, less the island grown by it.
    float seaArea = 118.0f * 118.0f - 3.14159f * 11 * 11;
    // That is 13924 less about 380, or roughly 13544. The margin of 2 percent, about 271, allows
    // for triangles that can only approximate the round shore.
    EXPECT_NEAR(NavMeshRandomPointGenerator::totalArea(), seaArea, seaArea * 0.02f);

    constexpr int kCount = 4000;
    int west = 0;
    for (int i = 0; i < kCount; ++i) {
        Vector3 p = NavMeshRandomPointGenerator::GetRandomPointOnNavMesh();
        ASSERT_TRUE(Finite(p));
        Vector3 hit;
        ASSERT_TRUE(mesh->SamplePosition(p, 0.05f, hit)) << p.x << ", " << p.z;
        EXPECT_LT(Vector3::Distance(hit, p), 0.05f);
        // The limit is a little under the grown radius of 11, because the straight edges around
        // the island cut slightly inside the circle.
        EXPECT_GT(Vector3::Distance(p, {30, 0, 0}), 10.5f) << "inside the island";
        west += p.x < 0 ? 1 : 0;
    }
    // The island lies wholly in the east, so the west holds a little more than half: 6962 of
    // 13544, or about 0.514.
    EXPECT_NEAR(west / float(kCount), 59.0f * 118 / seaArea, 0.03f);
}

TEST_F(AiTest, PointsInATriangleAreUniformAndTrianglesArePickedByArea) {
    // Areas 8 and 24: a quarter of the points fall in the first.
    NavMeshRandomPointGenerator::SetTriangulation(
        {{{0, 0, 0}, {4, 0, 0}, {0, 0, 4}, {10, 0, 0}, {16, 0, 0}, {10, 0, 8}},
         {0, 1, 2, 3, 4, 5}});
    EXPECT_FLOAT_EQ(NavMeshRandomPointGenerator::totalArea(), 32);
    constexpr int kCount = 8000;
    int first = 0;
    Vector3 sum;
    for (int i = 0; i < kCount; ++i) {
        Vector3 p = NavMeshRandomPointGenerator::GetRandomPointOnNavMesh();
        // The first triangle ends at x 4 and the second begins at x 10, so x alone tells which one
        // was picked.
        if (p.x >= 10) continue;
        ++first;
        sum += p;
        EXPECT_GE(p.x, -1e-4f);
        EXPECT_GE(p.z, -1e-4f);
        // The slanted side runs along x + z = 4; a point beyond it would lie in the other half of
        // the square.
        EXPECT_LE(p.x + p.z, 4 + 1e-4f) << "outside the triangle";
    }
    EXPECT_NEAR(first / float(kCount), 0.25f, 0.02f);
    Vector3 mean = sum / float(first);
    // The corners' x values 0, 4 and 0 average 4/3. Points crowding towards one corner would pull
    // the mean away from it.
    EXPECT_NEAR(mean.x, 4.0f / 3, 0.1f) << "uniform: the mean is the centroid";
    EXPECT_NEAR(mean.z, 4.0f / 3, 0.1f);
}

TEST_F(AiTest, TheSameSeedGivesTheSamePoints) {
    NavMeshRandomPointGenerator::SetTriangulation(
        {{{0, 0, 0}, {4, 0, 0}, {0, 0, 4}, {10, 0, 0}, {16, 0, 0}, {10, 0, 8}},
         {0, 1, 2, 3, 4, 5}});
    engine::Random::InitState(5);
    Vector3 a = NavMeshRandomPointGenerator::GetRandomPointOnNavMesh();
    Vector3 b = NavMeshRandomPointGenerator::GetRandomPointOnNavMesh();
    // Seeding again restarts the sequence, so the next two draws must repeat a and b in the same
    // order.
    engine::Random::InitState(5);
    EXPECT_EQ(NavMeshRandomPointGenerator::GetRandomPointOnNavMesh(), a);
    EXPECT_EQ(NavMeshRandomPointGenerator::GetRandomPointOnNavMesh(), b);
    // Without this, a generator that returned one fixed point would pass the two checks above.
    EXPECT_NE(a, b);
}

TEST_F(AiTest, ACollinearTriangleHasAreaZeroNotNaN) {
    // Find three points on a line whose unclamped Heron product rounds below zero.
    Vector3 a, b, c;
    bool found = false;
    for (int i = 1; i < 60 && !found; ++i) {
        // Both loops test found before they go on, so a, b and c keep the values that met the
        // condition. As j is greater than i, c lies beyond b and ca is the longest side.
        for (int j = i + 1; j < 120 && !found; ++j) {
            a = {0, 0, 0};
            b = {0.05f * i, 0, 0};
            c = {0.07f * j, 0, 0};
            float ab = Vector3::Distance(a, b), bc = Vector3::Distance(b, c),
                  ca = Vector3::Distance(c, a);
            float s = (ab + bc + ca) * 0.5f;
            // On a line s equals ca, so the last factor should be 0; rounding can leave it just
            // below, and the root of a negative product is NaN.
            found = s * (s - ab) * (s - bc) * (s - ca) < 0;
        }
    }
    ASSERT_TRUE(found);
    float area = NavMeshRandomPointGenerator::TriangleArea(a, b, c);
    EXPECT_TRUE(std::isfinite(area));
    EXPECT_EQ(area, 0);

    // Alone in the mesh (so always picked), and beside a real triangle.
    NavMeshRandomPointGenerator::SetTriangulation({{a, b, c}, {0, 1, 2}});
    // With a total of 0 there are no shares to pick by, yet each draw must still give a finite
    // point.
    EXPECT_EQ(NavMeshRandomPointGenerator::totalArea(), 0);
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(Finite(NavMeshRandomPointGenerator::GetRandomPointOnNavMesh()));
    NavMeshRandomPointGenerator::SetTriangulation(
        {{a, b, c, {0, 0, 1}, {1, 0, 1}, {0, 0, 2}}, {0, 1, 2, 3, 4, 5}});
    EXPECT_FLOAT_EQ(NavMeshRandomPointGenerator::totalArea(), 0.5f);
    for (int i = 0; i < 200; ++i) {
        Vector3 p = NavMeshRandomPointGenerator::GetRandomPointOnNavMesh();
        ASSERT_TRUE(Finite(p));
        // The flat triangle lies at z 0 and the real one starts at z 1, so z shows which was
        // picked.
        EXPECT_GE(p.z, 1 - 1e-4f) << "the flat triangle has no area to be picked by";
    }
}

}  // namespace
}  // namespace ai_test
