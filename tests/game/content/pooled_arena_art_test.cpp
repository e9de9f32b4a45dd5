// Each pooled arena's art scene as shipped: it loads without a fault, its navigation mesh sails
// round every island (no path between far corners crosses land) and the open water where its
// captains spawn has room for six ships.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/assets/catalogue.h"
#include "engine/core/world.h"
#include "engine/nav/nav_islands.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/physics_layers.h"
#include "game/setup/TypeRegistration.h"
#include "game/world/ai/WorldAiTypes.h"
#include "game/world/vfx/WorldVfxTypes.h"
#include "support/log_capture.h"

using engine::Vector2;
using engine::Vector3;

namespace {

bool Inside(const std::vector<Vector2>& polygon, Vector2 p) {
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        Vector2 a = polygon[i], b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

struct ArenaArt {
    const char* scene;
    // Pairs of opposite points of open water near the edge, with islands between them.
    std::vector<Vector3> edges;
    // Where six ships spawn, each with open water around it.
    std::vector<Vector3> spawns;
};

std::vector<Vector3> RoundTheCentre() {
    // Six ships round the centre, 15 and 25 from it.
    std::vector<Vector3> points;
    for (int k = 0; k < 6; ++k) {
        float a = k * engine::Mathf::kPi / 3;
        for (float r : {15.0f, 25.0f}) points.emplace_back(std::cos(a) * r, 0, std::sin(a) * r);
    }
    return points;
}

struct PooledArenaArt : ::testing::TestWithParam<ArenaArt> {
    // The art names the world's effects and props and the patrols' random points besides the
    // engine's components.
    bool registered = (varnholt::RegisterTypes(), varnholt::RegisterWorldVfxTypes(),
                       varnholt::RegisterWorldAiTypes(), true);
    test::LogCapture log;
    engine::World world;
    engine::AssetCatalogue catalogue{VARNHOLT_ASSETS_DIR};
};

TEST_P(PooledArenaArt, ShipsSailRoundEveryIslandAndSpawnInOpenWater) {
    const ArenaArt& arena = GetParam();
    engine::SceneInstance art =
        catalogue.LoadScene(arena.scene, engine::LoadSceneMode::Additive, true);
    ASSERT_TRUE(art.valid()) << (log.lines.empty() ? "" : log.lines[0].text);
    world.Step(1 / 30.0f);
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
    engine::NavMesh* nav = engine::NavMesh::active();
    ASSERT_NE(nav, nullptr);

    int land = engine::PhysicsLayers::NameToLayer("Land");
    auto islands = engine::CollectIslandFootprints(world, 1u << land, 0);
    EXPECT_GE(islands.size(), 12u) << "islands, rocks and shore props stand on the land layer";

    auto OnOpenWater = [nav](Vector3 p) {
        Vector3 hit;
        return nav->SamplePosition(p, 0.5f, hit) && (hit - p).magnitude() < 0.05f;
    };
    // Between opposite points of open water near the edge, through the islands between them.
    const std::vector<Vector3>& edge = arena.edges;
    for (size_t k = 0; k < edge.size(); ++k) {
        Vector3 from = edge[k], to = edge[k] * -1.0f;
        ASSERT_TRUE(OnOpenWater(from) && OnOpenWater(to)) << k;
        engine::NavMeshPath path;
        ASSERT_TRUE(nav->CalculatePath(from, to, path));
        EXPECT_EQ(path.status, engine::NavMeshPathStatus::PathComplete) << k;
        for (size_t c = 0; c + 1 < path.corners.size(); ++c) {
            Vector3 a = path.corners[c], b = path.corners[c + 1];
            int steps = static_cast<int>((b - a).magnitude() / 0.5f) + 1;
            for (int s = 0; s <= steps; ++s) {
                Vector3 p = Vector3::Lerp(a, b, static_cast<float>(s) / steps);
                for (const engine::NavIsland& island : islands)
                    ASSERT_FALSE(Inside(island.footprint, Vector2(p.x, p.z)))
                        << "path " << k << " crosses land at " << p.x << ", " << p.z;
            }
        }
    }

    for (size_t k = 0; k < arena.spawns.size(); ++k)
        EXPECT_TRUE(OnOpenWater(arena.spawns[k]))
            << k << " at " << arena.spawns[k].x << ", " << arena.spawns[k].z;
}

// Opposite corners and sides, and a point on the north side clear of that arena's islands.
std::vector<Vector3> EdgesWithNorth(Vector3 north) {
    return {{90, 0, 90},  {-90, 0, 90}, north,        {92, 0, 30},
            {92, 0, -30}, {-92, 0, 30}, {-92, 0, -30}};
}

INSTANTIATE_TEST_SUITE_P(
    Arenas, PooledArenaArt,
    ::testing::Values(
        ArenaArt{"PlunderCoveArt", EdgesWithNorth({0, 0, 92}), RoundTheCentre()},
        // A row along the south shore, below the key in the middle.
        ArenaArt{
            "SmugglersStraitArt",
            EdgesWithNorth({30, 0, 95}),
            {{-30, 0, -82}, {-18, 0, -82}, {-6, 0, -82}, {6, 0, -82}, {18, 0, -82}, {30, 0, -82}}}),
    [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
