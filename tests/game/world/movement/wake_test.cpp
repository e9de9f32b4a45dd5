// The ship's wake: made through the scene's effect service when the ship starts, kept behind
// the ship at its offset as it sails, and given back once the ship is gone.
#include <gtest/gtest.h>

#include "engine/assets/catalogue.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "game/setup/TypeRegistration.h"
#include "game/world/movement/WorldMovementTypes.h"
#include "game/world/movement/WorldUnitBaseMovementVisuals.h"
#include "game/world/vfx/Vfx.h"
#include "game/world/vfx/WorldVfxTypes.h"
#include "support/inline_scene.h"

namespace varnholt {
namespace {

using engine::Vector3;

constexpr float kStep = 0.02f;
constexpr const char* kShip = R"({ "objects": [ { "id": "hull", "position": [5, 0, 5],
    "components": [ { "type": "WorldUnitBaseMovementTrail",
                      "vfxTrail": { "asset": "ShipWakeVfxPrefab" }, "offset": [0, 0.1, -2] } ] } ] })";

struct WakeTest : ::testing::Test {
    static bool Register() {
        RegisterTypes();
        RegisterWorldVfxTypes();
        RegisterWorldMovementTypes();
        return true;
    }
    engine::GameObject* Build(const std::string& json) {
        std::vector<engine::GameObject*> roots;
        EXPECT_EQ(test::BuildInlineScene(world, json, &catalogue, roots), "");
        return roots.empty() ? nullptr : roots[0];
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kStep);
    }

    bool registered = Register();
    engine::World world;
    engine::PhysicsWorld physics{world};
    engine::AssetCatalogue catalogue{VARNHOLT_ASSETS_DIR};
};

TEST_F(WakeTest, FollowsTheShipAtItsOffsetAndGoesWithIt) {
    Build(R"({ "objects": [ { "id": "vfx", "components": [ { "type": "VfxController" } ] } ] })");
    engine::GameObject* ship = Build(kShip);
    Frames(1);
    auto* trail = ship->GetComponent<WorldUnitBaseMovementTrail>();
    engine::Ref<Vfx> wake = trail->trail();
    ASSERT_TRUE(wake);
    EXPECT_TRUE(wake->isFollowing());
    EXPECT_TRUE(wake->isPhysicsStep());
    EXPECT_EQ(wake->transform().position(), Vector3(5, 0.1f, 3));
    ship->transform().SetPosition({20, 0, -7});
    Frames(1);
    EXPECT_EQ(wake->transform().position(), Vector3(20, 0.1f, -9)) << "behind the ship";
    world.Destroy(ship);
    Frames(2);  // gone at the end of the first, noticed in the physics step of the next
    ASSERT_TRUE(wake) << "its foam fades first";
    EXPECT_FALSE(wake->isFollowing());
    for (int i = 0; i < 300 && wake; ++i) Frames(1);
    EXPECT_FALSE(wake) << "given back once its foam is gone";
}

TEST_F(WakeTest, NoEffectServiceNoWake) {
    engine::GameObject* ship = Build(kShip);
    Frames(2);
    EXPECT_EQ(ship->GetComponent<WorldUnitBaseMovementTrail>()->trail(), nullptr);
}

}  // namespace
}  // namespace varnholt
