// The first arena's art scene as shipped: it loads without a fault, its navigation mesh sails
// round every island (no path between far corners crosses land) and the open water at the
// centre has room for six ships to spawn.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/catalogue.h"
#include "engine/core/world.h"
#include "engine/nav/nav_islands.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/physics_layers.h"
#include "game/setup/TypeRegistration.h"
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

struct PlunderCoveArt : ::testing::Test {
    // The art names the world's effects and props besides the engine's components.
    bool registered = (varnholt::RegisterTypes(), varnholt::RegisterWorldVfxTypes(), true);
    test::LogCapture log;
    engine::World world;
    engine::AssetCatalogue catalogue{VARNHOLT_ASSETS_DIR};
};

TEST_F(PlunderCoveArt, ShipsSailRoundEveryIslandAndSpawnInOpenWater) {
    engine::SceneInstance art =
        catalogue.LoadScene("PlunderCoveArt", engine::LoadSceneMode::Additive, true);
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
    const Vector3 edge[] = {{90, 0, 90},  {-90, 0, 90}, {0, 0, 92},   {92, 0, 30},
                            {92, 0, -30}, {-92, 0, 30}, {-92, 0, -30}};
    for (size_t k = 0; k < std::size(edge); ++k) {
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

    // Six ships round the centre, 15 apart from it, each with open water around it.
    for (int k = 0; k < 6; ++k) {
        float a = k * engine::Mathf::kPi / 3;
        for (float r : {15.0f, 25.0f})
            EXPECT_TRUE(OnOpenWater(Vector3(std::cos(a) * r, 0, std::sin(a) * r)))
                << k << " at " << r;
    }
}

}  // namespace
