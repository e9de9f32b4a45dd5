/*
 * Checks a component that builds a navigation mesh when the world first steps and publishes it as
 * the active mesh. The fixture names a land layer and makes sphere rocks; a test sets the sea's
 * bounds before stepping the world, then reads the mesh, the build error and the log. Layer names
 * are global state, so they are reset both before and after a test.
 */
#include "engine/nav/nav_mesh_surface.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_layers.h"
#include "support/log_capture.h"

namespace {
using namespace engine;

class NavMeshSurfaceTest : public ::testing::Test {
protected:
    NavMeshSurfaceTest() {
        PhysicsLayers::ResetNames();
        land = PhysicsLayers::GetOrAddLayer("Land");
    }
    ~NavMeshSurfaceTest() override { PhysicsLayers::ResetNames(); }

    GameObject* Rock(Vector3 at, int layer) {
        GameObject* go = world.CreateGameObject("rock");
        go->transform().SetPosition(at);
        auto* c = go->AddComponent<SphereCollider>();
        c->SetRadius(5);
        c->SetLayer(layer);
        return go;
    }

    test::LogCapture log;
    World world;
    int land = -1;
};

TEST_F(NavMeshSurfaceTest, BuildsAtStartFromTheLandLayerAndFollowsItsSwitch) {
    Rock({0, 0, 0}, land);
    Rock({30, 0, 30}, PhysicsLayers::kDefault);  // not land: water for the mesh
    GameObject* sea = world.CreateGameObject("sea");
    auto* surface = sea->AddComponent<NavMeshSurface>();
    EXPECT_EQ(surface->navMesh(), nullptr) << "built when the scene comes alive";
    EXPECT_EQ(surface->islandLayers(), 0u) << "no land unless the file names it";
    surface->SetSea({-50, -50}, {50, 50});
    surface->SetAgentRadius(1);
    // The setter takes a bit mask, not a layer number, hence the shift.
    surface->SetIslandLayers(1u << land);
    world.Step(0.02f);
    ASSERT_NE(surface->navMesh(), nullptr) << surface->buildError();
    EXPECT_EQ(NavMesh::active(), surface->navMesh());
    Vector3 hit;
    // The default-layer rock is centred on this very point with radius 5, so a hit within 0.5
    // shows that it cut no hole in the mesh.
    EXPECT_TRUE(surface->navMesh()->SamplePosition({30, 0, 30}, 0.5f, hit)) << "open water";
    ASSERT_TRUE(surface->navMesh()->SamplePosition({0, 0, 0}, 10, hit));
    // Rock radius 5 plus agent radius 1 puts the shore 6 from the centre, give or take the
    // outline's coarseness.
    EXPECT_NEAR(Vector3(hit.x, 0, hit.z).magnitude(), 5 + 1, 0.5f) << "the land rock's shore";

    sea->SetActive(false);
    EXPECT_EQ(NavMesh::active(), nullptr);
    sea->SetActive(true);
    EXPECT_EQ(NavMesh::active(), surface->navMesh());
    world.Destroy(sea);
    world.Step(0.02f);
    EXPECT_EQ(NavMesh::active(), nullptr);
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}

TEST_F(NavMeshSurfaceTest, AFailedBuildIsLoggedAndLeavesNoActiveMesh) {
    GameObject* sea = world.CreateGameObject("sea");
    auto* surface = sea->AddComponent<NavMeshSurface>();
    // Both corners have x = 10, so the sea is 0 wide and 30 long.
    surface->SetSea({10, 10}, {10, 40});
    world.Step(0.02f);
    EXPECT_EQ(surface->navMesh(), nullptr);
    EXPECT_EQ(NavMesh::active(), nullptr);
    EXPECT_EQ(surface->buildError(), "the sea has no area");
    EXPECT_TRUE(log.Contains("NavMeshSurface on 'sea': the sea has no area"));

    // The sea is now 30 × 30. Build is called by hand with no world step, so a success has to
    // publish the mesh and empty the old error at once.
    surface->SetSea({10, 10}, {40, 40});
    EXPECT_TRUE(surface->Build()) << "built again on request";
    EXPECT_EQ(NavMesh::active(), surface->navMesh());
    EXPECT_TRUE(surface->buildError().empty());
}

}  // namespace
