// A sloop built from its authored template on a flat, windless sea with real physics, stepped
// through the frame loop one physics step per frame, and a movement stick feeding the named
// axes.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/reflection.h"
#include "engine/assets/scene_file.h"
#include "engine/assets/value.h"
#include "engine/core/world.h"
#include "engine/input/input_driver.h"
#include "engine/input/input_system.h"
#include "engine/input/virtual_input.h"
#include "engine/physics/physics_reflection.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "game/world/movement/WorldMovementTypes.h"
#include "game/world/movement/WorldUnitBaseMovementFollowPath.h"
#include "game/world/movement/WorldUnitBaseMovementPropulsion.h"
#include "game/world/movement/WorldUnitBasePlayerInput.h"

namespace movement_test {

using engine::Quaternion;
using engine::Vector3;

inline constexpr float kStep = 0.02f;  // one physics step per frame
inline constexpr int kFramesPerSecond = 50;

// Speed 10 and acceleration 2 at every level; mass × drag = 1, so a drive of F settles at F
// units per second.
inline constexpr const char* kSloop = R"({ "objects": [ { "id": "hull", "components": [
    { "type": "BoxCollider", "size": [2, 1.5, 5] },
    { "type": "Rigidbody", "mass": 0.5, "drag": 2, "angularDrag": 2, "useGravity": false,
      "constraints": ["FreezePositionY", "FreezeRotationX", "FreezeRotationZ"] },
    { "type": "WorldUnitBaseMovementPropulsion", "minSpeed": 2,
      "movementValues": { "speedMax": 10, "acceleration": 2 } } ],
  "children": [
    { "id": "player", "active": false,
      "components": [ { "type": "WorldUnitBasePlayerInput" } ] },
    { "id": "ai", "components": [ { "type": "WorldUnitBaseMovementFollowPath",
                                    "lookAheadDistance": 5 } ] } ] } ] })";

inline float Yaw(Quaternion q) { return engine::Mathf::DeltaAngle(0, q.eulerAngles().y); }

struct MovementTest : ::testing::Test {
    MovementTest() : driver(&world) {
        engine::InputSystem::Reset();
        engine::VirtualInput::Register(stickX);
        engine::VirtualInput::Register(stickY);
        engine::RegisterPhysicsTypes();
        varnholt::RegisterWorldMovementTypes();
        physics.SetGravity(Vector3::zero());
        ship = Build(kSloop);
        movement = ship->GetComponent<varnholt::WorldUnitBaseMovementPropulsion>();
        follow = ship->GetComponentInChildren<varnholt::WorldUnitBaseMovementFollowPath>();
        player =
            ship->GetComponentInChildren<varnholt::WorldUnitBasePlayerInput>(true)->gameObject();
    }
    ~MovementTest() override { engine::InputSystem::Reset(); }

    engine::GameObject* Build(const char* json, engine::Transform* parent = nullptr) {
        engine::Value doc;
        std::string error;
        EXPECT_TRUE(engine::ParseJson(json, doc, error)) << error;
        std::vector<engine::GameObject*> roots;
        engine::World::ConstructionScope scope(world);
        engine::BuildOptions options;
        options.parent = parent;
        EXPECT_TRUE(engine::BuildDocument(doc, "inline.json", world, options, roots, error))
            << error;
        return roots.empty() ? nullptr : roots[0];
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kStep);
    }
    void Seconds(float s) { Frames(static_cast<int>(s * kFramesPerSecond)); }
    // The stick as the on-screen joystick writes it; read from the next frame on.
    void Stick(float x, float y) {
        stickX.SetValue(x);
        stickY.SetValue(y);
    }
    // From the origin, bow north, the stick held north for `s` seconds.
    void SailNorthFromTheOrigin(float s) {
        movement->SetPosition(Vector3::zero());
        movement->SetRotation(Quaternion::identity());
        Stick(0, 1);
        Seconds(s);
    }
    float yaw() const { return Yaw(movement->rotation()); }
    float speed() const { return movement->velocity().magnitude(); }

    engine::World world;
    engine::PhysicsWorld physics{world};
    engine::InputDriver driver;
    engine::VirtualAxis stickX{varnholt::WorldUnitBasePlayerInput::kAxisHorizontal};
    engine::VirtualAxis stickY{varnholt::WorldUnitBasePlayerInput::kAxisVertical};
    engine::GameObject* ship = nullptr;
    engine::GameObject* player = nullptr;
    varnholt::WorldUnitBaseMovementPropulsion* movement = nullptr;
    varnholt::WorldUnitBaseMovementFollowPath* follow = nullptr;
};

}  // namespace movement_test
