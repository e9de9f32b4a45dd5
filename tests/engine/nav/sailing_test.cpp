// Ships driven by forces along navigation paths, in a physics world with the same islands.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace {
using namespace engine;

// Steers towards the path's next corner the way the movement code does: a wanted velocity
// towards the point, and a force of ten times the velocity error, clamped.
struct Sailor : Component, ICollisionListener {
    Rigidbody* body = nullptr;
    NavMeshPath path;
    // Corner 0 is the start point itself, so steering begins with corner 1.
    size_t next = 1;
    int landings = 0;
    int shipCollisions = 0;
    void FixedUpdate() override {
        if (next >= path.corners.size()) return;
        Vector3 p = transform().position();
        Vector3 corner = path.corners[next];
        // Levelled with the ship so that neither the distance nor the force has a vertical part.
        corner.y = p.y;
        // This step still steers for the corner just reached; the new one counts from the next
        // step. After the last corner the early return ends all steering and drag slows the ship.
        if (Vector3::Distance(p, corner) < 1.0f) ++next;
        // Full speed 6 is wanted from 3 units away or more and less nearer in: 1 unit away asks
        // for 2.
        Vector3 wanted = Vector3::ClampMagnitude((corner - p) * 2, 6);
        // From rest with 6 wanted, the error gives 60, exactly the cap.
        body->AddForce(Vector3::ClampMagnitude((wanted - body->velocity()) * 10, 60));
    }
    void OnCollisionEnter(const Collision& c) override {
        if (c.gameObject()->name() == "island") ++landings;
        if (c.gameObject()->name() == "ship") ++shipCollisions;
    }
};

TEST(Sailing, ShipsFollowPathsAroundAnIslandWithoutTouchingIt) {
    World world;
    PhysicsWorld physics(world);
    physics.SetGravity({0, 0, 0});
    NavSeaArena sea;
    sea.seaMin = {-40, -30};
    sea.seaMax = {40, 30};
    sea.islands.push_back(NavIsland::Circle({0, 0}, 8));
    NavMeshBuildSettings settings;
    // The 2 × 3 hull has a half diagonal of about 1.8, so a radius of 2.5 leaves about 0.7 for
    // cutting corners.
    settings.agentRadius = 2.5f;
    auto mesh = NavMesh::Build(sea, settings);
    ASSERT_TRUE(mesh);
    GameObject* island = world.CreateGameObject("island");
    auto* rock = island->AddComponent<CapsuleCollider>();
    rock->SetRadius(8);
    rock->SetHeight(40);

    struct Leg {
        Vector3 from, to;
    };
    // One passes north of the island, the other south.
    const Leg legs[] = {{{-30, 0.5f, 1}, {30, 0.5f, 3}}, {{-30, 0.5f, -3}, {30, 0.5f, -3}}};
    std::vector<Sailor*> sailors;
    for (const Leg& leg : legs) {
        GameObject* ship = world.CreateGameObject("ship");
        ship->transform().SetPosition(leg.from);
        ship->AddComponent<BoxCollider>()->SetSize({2, 1, 3});
        auto* rb = ship->AddComponent<Rigidbody>();
        rb->SetMass(10);
        rb->SetDrag(1);
        rb->SetConstraints(kFreezePositionY | kFreezeRotation);
        auto* sailor = ship->AddComponent<Sailor>();
        // FixedUpdate uses body unchecked, so it has to be set before the first step.
        sailor->body = rb;
        ASSERT_TRUE(mesh->CalculatePath(leg.from, leg.to, sailor->path));
        ASSERT_EQ(sailor->path.status, NavMeshPathStatus::PathComplete);
        ASSERT_GE(sailor->path.corners.size(), 3u);
        sailors.push_back(sailor);
    }
    // With mass 10 and drag 1 the steering force balances at half the wanted speed, 3 units a
    // second, so a route a little over 60 long takes over 20 seconds.
    for (int i = 0; i < 30 * 60; ++i) world.Step(1.0f / 30);  // a minute
    for (size_t i = 0; i < sailors.size(); ++i) {
        Sailor* s = sailors[i];
        EXPECT_EQ(s->landings, 0) << "ship " << i << " ran aground";
        EXPECT_EQ(s->shipCollisions, 0) << "the two routes keep apart";
        // Steering ends within 1 unit of the goal, so 1.5 allows for where the ship comes to rest.
        EXPECT_LT(Vector3::Distance(s->transform().position(), legs[i].to), 1.5f) << "ship " << i;
    }
}

}  // namespace
