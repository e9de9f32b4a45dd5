// The sea highlight and the billboard on their own, in a world stepped frame by frame.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"
#include "game/setup/TypeRegistration.h"
#include "game/world/hud/HudTypes.h"
#include "support/inline_scene.h"

namespace {

using engine::Vector3;

// Steps a small scene once and checks where two world markers end up under a parent that is raised
// and turned. The highlight takes its place across the sea from its ship but not its height, and
// the billboard takes its rotation from the main camera instead of its parent. Types are
// registered before the scene is built, since its components are given by name.
TEST(WorldMarkers, TheHighlightLiesOnTheSeaAndTheBillboardLooksWhereTheCameraLooks) {
    varnholt::RegisterTypes();
    varnholt::RegisterHudTypes();
    engine::World world;
    std::vector<engine::GameObject*> roots;
    ASSERT_EQ(test::BuildInlineScene(world, R"({ "objects": [
        { "name": "Eye", "position": [0, 40, -36], "rotation": [48, 15, 0],
          "components": [ { "type": "Camera", "isMain": true } ] },
        { "name": "Ship", "position": [5, 2, 7], "rotation": [0, 70, 0], "children": [
          { "name": "Highlight", "position": [1, 1.5, 0],
            "components": [ { "type": "WorldUnitTypeHighlight" } ] },
          { "name": "Flag", "components": [ { "type": "Billboard" } ] } ] } ] })",
                                     nullptr, roots),
              "");
    world.Step(1 / 30.0f);
    engine::Transform& eye = roots[0]->transform();
    engine::Transform& ship = roots[1]->transform();
    engine::Transform& highlight = *ship.children()[0];
    engine::Transform& flag = *ship.children()[1];

    // Following the ship alone, the highlight would be at height 2 + 1.5 = 3.5; x and z are kept
    // and y becomes 0.01.
    Vector3 ground = ship.TransformPoint({1, 1.5f, 0});
    EXPECT_NEAR(highlight.position().x, ground.x, 1e-4);
    EXPECT_NEAR(highlight.position().y, 0.01f, 1e-5);
    EXPECT_NEAR(highlight.position().z, ground.z, 1e-4);
    // Forward and up together fix the whole rotation; forward alone would miss a roll.
    const std::pair<Vector3, Vector3> facing[] = {{flag.forward(), eye.forward()},
                                                  {flag.up(), eye.up()}};
    for (auto [a, b] : facing) {
        EXPECT_NEAR(a.x, b.x, 1e-4);
        EXPECT_NEAR(a.y, b.y, 1e-4);
        EXPECT_NEAR(a.z, b.z, 1e-4);
    }
}

}  // namespace
