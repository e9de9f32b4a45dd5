// The shipped item templates and kinds in a world with real physics, stepped through the frame
// loop one physics step per frame. Ships are kinematic hulls placed by hand below their root.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/catalogue.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "game/defs/InfoAssets.h"
#include "game/defs/ItemInfo.h"
#include "game/setup/TypeRegistration.h"
#include "game/world/ai/WorldAiTypes.h"
#include "game/world/ai/WorldUnitBaseTarget.h"
#include "game/world/items/ScreenWorldItemController.h"
#include "game/world/items/WorldItem.h"
#include "game/world/items/WorldItemsTypes.h"
#include "game/world/units/UnitTypes.h"
#include "game/world/units/WorldUnitUser.h"
#include "game/world/vfx/WorldVfxTypes.h"
#include "support/inline_scene.h"
#include "support/step_until.h"

namespace items_test {

using engine::Vector3;
using varnholt::eItemState;
using varnholt::WorldItem;

inline constexpr float kStep = 0.02f;

inline std::string At(Vector3 p) {
    return "[" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) +
           "]";
}

struct ItemsTest : ::testing::Test {
    // Before the catalogue reads its index, which needs the asset kinds.
    static bool Register() {
        engine::Random::InitState(17);
        varnholt::RegisterTypes();
        varnholt::RegisterWorldAiTypes();
        varnholt::RegisterWorldItemsTypes();
        varnholt::RegisterWorldVfxTypes();
        varnholt::RegisterUnitTypes();
        return true;
    }

    engine::GameObject* Build(const std::string& json) {
        std::vector<engine::GameObject*> roots;
        std::string error = test::BuildInlineScene(world, json, &catalogue, roots);
        EXPECT_EQ(error, "");
        return roots.empty() ? nullptr : roots[0];
    }
    // A captain's ship (or a computer-controlled one): the root above a hull 2 wide and 5
    // long along z with its target.
    engine::GameObject* Ship(Vector3 at, bool captains = true) {
        return Build(R"({ "objects": [ { "id": "unit", "position": )" + At(at) +
                     R"(, "components": [ { "type": ")" +
                     (captains ? "WorldUnitUser" : "WorldUnitNpc") + R"(" } ], "children": [
          { "id": "hull", "components": [
            { "type": "BoxCollider", "size": [2, 1.5, 5] },
            { "type": "Rigidbody", "isKinematic": true, "useGravity": false },
            { "type": "WorldUnitBaseHealth", "healthValues": { "hp": 10 } } ],
            "children": [ { "id": "target", "components": [
              { "type": "WorldUnitBaseTarget", "targetGroup": ")" +
                     (captains ? "User" : "Default") + R"(" } ] } ] } ] } ] })");
    }
    static varnholt::WorldUnitUser* UserOf(engine::GameObject* ship) {
        return ship->GetComponent<varnholt::WorldUnitUser>();
    }
    static varnholt::WorldUnitBaseTarget* TargetOf(engine::GameObject* ship) {
        return ship->GetComponentInChildren<varnholt::WorldUnitBaseTarget>();
    }
    // An arena's item controller with one spawn point of gems at `point`.
    varnholt::ScreenWorldItemController* Controller(Vector3 point = {40, 0, 40}) {
        engine::GameObject* root = Build(R"({ "objects": [ { "id": "items", "components": [
            { "type": "ScreenWorldItemController" } ], "children": [ { "id": "point",
            "position": )" + At(point) + R"(, "components": [ { "type": "WorldItemSpawnPoint",
            "itemInfo": { "asset": "ItemGemItemInfo" } } ] } ] } ] })");
        auto* controller = root->GetComponent<varnholt::ScreenWorldItemController>();
        controller->itemCollectedEvent.Subscribe(
            [this](varnholt::WorldUnitUser* ship, const varnholt::ItemInfo* kind) {
                collectors.push_back(ship);
                collected.push_back(kind);
            });
        return controller;
    }
    static const varnholt::ItemInfo* Kind(const char* address) {
        return varnholt::InfoAssets::Get<varnholt::ItemInfo>(address);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kStep);
    }
    // Steps until `done` or `seconds` have passed; the seconds it took.
    template <class F>
    float StepUntil(F done, float seconds) {
        return test::StepUntil(world, kStep, done, seconds);
    }

    bool registered = Register();
    engine::World world;
    engine::PhysicsWorld physics{world};
    engine::AssetCatalogue catalogue{VARNHOLT_ASSETS_DIR};
    std::vector<varnholt::WorldUnitUser*> collectors;
    std::vector<const varnholt::ItemInfo*> collected;
};

}  // namespace items_test
