// A windless sea with an island, real physics and navigation, stepped through the frame loop
// one physics step per frame; ships are built from inline templates.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/scene_file.h"
#include "engine/assets/value.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/physics_reflection.h"
#include "engine/physics/physics_world.h"
#include "game/world/ai/NavMeshRandomPointGenerator.h"
#include "game/world/ai/WorldAiTypes.h"
#include "game/world/ai/WorldPause.h"
#include "game/world/movement/WorldMovementTypes.h"

namespace ai_test {

using engine::Vector3;

// The two constants must stay each other's inverse, because Seconds turns time into frames with
// one and Frames steps by the other.
inline constexpr float kStep = 0.02f;
inline constexpr int kFramesPerSecond = 50;

// The height is dropped: whatever y the vector has, the object is placed at 0.
inline std::string At(Vector3 at) {
    return "[" + std::to_string(at.x) + ", 0, " + std::to_string(at.z) + "]";
}

// A sloop-sized hull (speed 10, mass × drag = 1, 10 hit points, group User) with its target
// and a path follower on its AI object; `aiComponents` are added beside the follower and
// `bindings` to the file.
inline std::string Ship(const std::string& aiComponents, Vector3 at = {},
                        const std::string& bindings = "") {
    // The ids are part of the contract: bindings address components as "ai/..." and targeting
    // names "target". aiComponents and bindings are passed without a leading comma, which is added
    // here only when they are not empty. The constraints leave the hull free to move in the plane
    // and to turn about the vertical axis.
    return R"({ "objects": [ { "id": "hull", "position": )" + At(at) + R"(, "components": [
    { "type": "BoxCollider", "size": [2, 1.5, 5] },
    { "type": "Rigidbody", "mass": 0.5, "drag": 2, "angularDrag": 2, "useGravity": false,
      "constraints": ["FreezePositionY", "FreezeRotationX", "FreezeRotationZ"] },
    { "type": "WorldUnitBaseMovementPropulsion", "minSpeed": 2,
      "movementValues": { "speedMax": 10, "acceleration": 2 } },
    { "type": "WorldUnitBaseHealth", "healthValues": { "hp": 10 } } ],
  "children": [
    { "id": "target", "components": [ { "type": "WorldUnitBaseTarget", "targetGroup": "User" } ] },
    { "id": "ai", "components": [
      { "type": "WorldUnitBaseMovementFollowPath", "lookAheadDistance": 5 })" +
           (aiComponents.empty() ? "" : ", " + aiComponents) + "] } ] } ]" +
           (bindings.empty() ? "" : R"(, "bindings": [)" + bindings + "]") + " }";
}

// A ship that does not sail: a kinematic hull with 10 hit points and its target.
inline std::string Moored(Vector3 at, const char* group = "Default",
                          const std::string& extraChildren = "") {
    // Being kinematic, the hull is not moved by forces or collisions. The group defaults to the
    // opposite of Ship's "User". extraChildren is pasted right behind the target object, so unlike
    // Ship's arguments it must bring its own leading comma.
    return R"({ "objects": [ { "id": "hull", "position": )" + At(at) + R"(, "components": [
    { "type": "BoxCollider", "size": [2, 1.5, 5] },
    { "type": "Rigidbody", "isKinematic": true, "useGravity": false },
    { "type": "WorldUnitBaseHealth", "healthValues": { "hp": 10 } } ],
  "children": [ { "id": "target", "components": [
    { "type": "WorldUnitBaseTarget", "targetGroup": ")" +
           group + R"(" } ] })" + extraChildren + "] } ] }";
}

struct AiTest : ::testing::Test {
    // A fixed seed makes random choices repeat from run to run. The types are registered here
    // because Build looks them up by the names in the JSON. The mesh knows only the 120 by 120 sea
    // and one island of radius 10 at (30, 0); bodies that a test builds later are not in it.
    AiTest() {
        engine::Random::InitState(11);
        engine::RegisterPhysicsTypes();
        varnholt::RegisterWorldMovementTypes();
        varnholt::RegisterWorldAiTypes();
        physics.SetGravity(Vector3::zero());
        engine::NavSeaArena sea;
        sea.seaMin = {-60, -60};
        sea.seaMax = {60, 60};
        sea.islands.push_back(engine::NavIsland::Circle({30, 0}, 10));
        mesh = engine::NavMesh::Build(sea);
        EXPECT_TRUE(mesh);
        // Only a raw pointer is handed over; the fixture keeps ownership.
        engine::NavMesh::SetActive(mesh.get());
    }
    // Pause, triangulation and active mesh are static and would carry over into the next test. The
    // body runs before the members are destroyed, so the mesh is deactivated while it still
    // exists.
    ~AiTest() override {
        varnholt::WorldPause::SetPaused(false);
        varnholt::NavMeshRandomPointGenerator::ClearTriangulation();
        engine::NavMesh::SetActive(nullptr);
    }

    // Returns the first root, or null if the document produced none. Parse and build errors are
    // recorded without stopping the test, so a caller may go on with that null.
    engine::GameObject* Build(const std::string& json) {
        engine::Value doc;
        std::string error;
        EXPECT_TRUE(engine::ParseJson(json, doc, error)) << error;
        std::vector<engine::GameObject*> roots;
        engine::World::ConstructionScope scope(world);
        EXPECT_TRUE(engine::BuildDocument(doc, "inline.json", world, {}, roots, error)) << error;
        return roots.empty() ? nullptr : roots[0];
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kStep);
    }
    // The cast truncates: 1.5 s gives 75 frames, but 0.03 s gives one frame, not two.
    void Seconds(float s) { Frames(static_cast<int>(s * kFramesPerSecond)); }

    // Members are destroyed in reverse order, so the physics world, which refers to this world,
    // goes first.
    engine::World world;
    engine::PhysicsWorld physics{world};
    std::unique_ptr<engine::NavMesh> mesh;
};

}  // namespace ai_test
