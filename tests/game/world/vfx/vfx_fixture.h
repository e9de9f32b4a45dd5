// The shipped effect templates in a world with real physics, a catalogue over the content
// folder and a scene-wide effect service, stepped through the frame loop.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/catalogue.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "game/setup/TypeRegistration.h"
#include "game/world/vfx/Vfx.h"
#include "game/world/vfx/VfxController.h"
#include "game/world/vfx/WorldVfxTypes.h"
#include "support/inline_scene.h"
#include "support/step_until.h"

namespace vfx_test {

using engine::Quaternion;
using engine::Vector3;

inline constexpr float kStep = 0.02f;  // the fixed step

inline std::string At(Vector3 p) {
    return "[" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) +
           "]";
}

struct VfxTest : ::testing::Test {
    // Before the catalogue reads its index, which needs the asset kinds.
    static bool Register() {
        varnholt::RegisterTypes();
        varnholt::RegisterWorldVfxTypes();
        return true;
    }

    engine::GameObject* Build(const std::string& json) {
        std::vector<engine::GameObject*> roots;
        std::string error = test::BuildInlineScene(world, json, &catalogue, roots);
        EXPECT_EQ(error, "");
        return roots.empty() ? nullptr : roots[0];
    }
    varnholt::VfxController* Controller() {
        return Build(R"({ "objects": [ { "id": "vfx", "name": "VfxController",
            "components": [ { "type": "VfxController" } ] } ] })")
            ->GetComponent<varnholt::VfxController>();
    }

    void Frames(int n, float frameTime = kStep) {
        for (int i = 0; i < n; ++i) world.Step(frameTime);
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
};

}  // namespace vfx_test
