// Ships on a calm sea with real physics, stepped through the frame loop one physics step per
// frame, with the catalogue of the test shots and the firing stick's named inputs. A ship is a
// hull body with hit points and a target child; both colliders are on the "Target" layer, as
// shots and blasts look for.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/catalogue.h"
#include "engine/assets/reflection.h"
#include "engine/core/world.h"
#include "engine/input/input_driver.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/physics_reflection.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/render_types.h"
#include "engine/timeline/timeline_types.h"
#include "game/world/ai/WorldAiTypes.h"
#include "game/world/ai/WorldUnitBaseTarget.h"
#include "game/world/movement/WorldMovementTypes.h"
#include "game/world/units/WorldUnitBaseHealth.h"
#include "game/world/vfx/WorldVfxTypes.h"
#include "game/world/weapons/WorldUnitAttackProjectile.h"
#include "game/world/weapons/WorldWeaponsTypes.h"
#include "support/inline_scene.h"

namespace weapons_test {

using engine::Vector3;

inline constexpr float kStep = 0.02f;
inline constexpr int kFramesPerSecond = 50;

inline std::string Number(float v) { return std::to_string(v); }

// One ship as a scene document; `children` are extra objects under the hull.
inline std::string ShipJson(const std::string& name, Vector3 position, const std::string& group,
                            const std::string& children = "") {
    return R"({ "objects": [ { "id": "hull", "name": ")" + name + R"(", "position": [)" +
           Number(position.x) + ", " + Number(position.y) + ", " + Number(position.z) +
           R"(], "components": [
        { "type": "Rigidbody", "mass": 1, "drag": 0, "angularDrag": 0, "useGravity": false,
          "constraints": ["FreezePositionY", "FreezeRotationX", "FreezeRotationZ"] },
        { "type": "BoxCollider", "size": [2, 3, 5], "layer": "Target" },
        { "type": "WorldUnitBaseMovement" },
        { "type": "WorldUnitBaseHealth", "healthValues": { "hp": 100 } } ],
      "children": [ { "id": "target", "components": [
          { "type": "WorldUnitBaseTarget", "targetGroup": ")" +
           group + R"(" },
          { "type": "SphereCollider", "radius": 1.2, "isTrigger": true, "layer": "Target" } ] })" +
           (children.empty() ? "" : ", " + children) + R"( ] } ] })";
}

struct WeaponsTest : ::testing::Test {
    WeaponsTest() : driver(&world) { engine::InputSystem::Reset(); }
    ~WeaponsTest() override { engine::InputSystem::Reset(); }

    engine::GameObject* Build(const std::string& json) {
        std::vector<engine::GameObject*> roots;
        std::string error = test::BuildInlineScene(world, json, &catalogue, roots);
        EXPECT_EQ(error, "");
        return roots.empty() ? nullptr : roots[0];
    }
    engine::GameObject* Ship(const std::string& name, Vector3 position,
                             const std::string& group = "Default",
                             const std::string& children = "") {
        return Build(ShipJson(name, position, group, children));
    }
    static varnholt::WorldUnitBaseTarget* TargetOf(engine::GameObject* ship) {
        return ship->GetComponentInChildren<varnholt::WorldUnitBaseTarget>();
    }
    static float Hp(engine::GameObject* ship) {
        return ship->GetComponent<varnholt::WorldUnitBaseHealth>()->hp();
    }
    std::vector<varnholt::WorldUnitAttackProjectile*> Shots() const {
        return world.FindObjectsOfType<varnholt::WorldUnitAttackProjectile>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kStep);
    }
    void Seconds(float s) { Frames(static_cast<int>(s * kFramesPerSecond + 0.5f)); }

    // Before the catalogue reads its index, which needs the timeline files' kind.
    static bool Register() {
        engine::PhysicsLayers::GetOrAddLayer("Target");
        engine::PhysicsLayers::GetOrAddLayer("Land");
        engine::RegisterPhysicsTypes();
        engine::RegisterRenderTypes();
        engine::RegisterTimelineTypes();
        varnholt::RegisterWorldMovementTypes();
        varnholt::RegisterWorldAiTypes();
        varnholt::RegisterWorldWeaponsTypes();
        varnholt::RegisterWorldVfxTypes();
        return true;
    }

    bool registered = Register();
    engine::World world;
    engine::PhysicsWorld physics{world};
    engine::InputDriver driver;
    engine::AssetCatalogue catalogue{std::string(VARNHOLT_TEST_DATA_DIR) + "/weapons"};
};

}  // namespace weapons_test
