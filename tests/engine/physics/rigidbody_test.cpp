/*
 * Checks how bodies move under forces, drag, limits, constraints and contacts, and how they stay
 * in step with transforms and colliders. Most tests set up a body, advance it by a known number of
 * 0.02 s steps and compare speed or position with a value worked out by hand. Gravity is off by
 * default in the fixture, so the motion comes from what the test itself applies. The later tests
 * change colliders during motion and let a physics world end before its components do.
 */
#include <gtest/gtest.h>

#include "physics_fixture.h"
#include "support/log_capture.h"

namespace {
using namespace engine;
using test::PhysicsTest;

struct DragCase {
    float mass, drag, force;
    ForceMode mode;
    // For example 3600 ÷ (120 × 1.5) = 20.
    float expectedSpeed;  // F ÷ (m × drag); for Acceleration a ÷ drag
};

class DragLimit : public PhysicsTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragLimit, ConstantForceSettlesAtTheDragLimitedSpeed) {
    const DragCase& c = GetParam();
    GameObject* ship = Object("ship");
    Box(ship, {2, 1, 4});
    Rigidbody* rb = Body(ship, c.mass);
    rb->SetDrag(c.drag);
    // Adds the force anew in every fixed step, because a force acts for one step and is then used
    // up.
    struct Push : Component {
        Rigidbody* rb;
        Vector3 force;
        ForceMode mode;
        void FixedUpdate() override { rb->AddForce(force, mode); }
    };
    auto* push = ship->AddComponent<Push>();
    // The members have no initial values, so they must be set before the first step runs
    // FixedUpdate.
    push->rb = rb;
    push->force = {0, 0, c.force};
    push->mode = c.mode;
    // The smallest drag in the table is 0.5, a time constant of 2 s, so even that case has 30 of
    // them to settle.
    Steps(3000);  // 60 s: many time constants 1 ÷ drag
    EXPECT_NEAR(rb->velocity().z, c.expectedSpeed, 1e-3f * c.expectedSpeed);
    EXPECT_NEAR(rb->velocity().x, 0, 1e-5f);
    // The object moved as the body did.
    EXPECT_GT(ship->transform().position().z, c.expectedSpeed * 30);
}

// The last case shows that Acceleration ignores the mass: 3 ÷ 2 = 1.5 although the mass is 50.
INSTANTIATE_TEST_SUITE_P(Physics, DragLimit,
                         ::testing::Values(DragCase{1, 1, 10, ForceMode::Force, 10},
                                           DragCase{120, 1.5f, 3600, ForceMode::Force, 20},
                                           DragCase{10, 0.5f, 25, ForceMode::Force, 5},
                                           DragCase{50, 2, 3, ForceMode::Acceleration, 1.5f}));

// The limit is force ÷ (mass × drag): 8 ÷ 2 = 4 at first, then 8 ÷ 4 = 2. Each run lasts 30 s with
// a time constant of 1 s, long enough for the heavier body to slow to its new limit.
TEST_F(PhysicsTest, ChangingMassAtRunTimeChangesTheLimitedSpeed) {
    GameObject* ship = Object("ship");
    Box(ship, {1, 1, 1});
    Rigidbody* rb = Body(ship, 2);
    rb->SetDrag(1);
    for (int i = 0; i < 1500; ++i) {
        rb->AddForce({8, 0, 0});
        Steps(1);
    }
    EXPECT_NEAR(rb->velocity().x, 4, 1e-3f);
    rb->SetMass(4);
    for (int i = 0; i < 1500; ++i) {
        rb->AddForce({8, 0, 0});
        Steps(1);
    }
    EXPECT_NEAR(rb->velocity().x, 2, 1e-3f);
}

TEST_F(PhysicsTest, ImpulseAndVelocityChangeActOnce) {
    GameObject* a = Object("a");
    Box(a, {1, 1, 1});
    Rigidbody* rb = Body(a, 4);
    // An impulse is divided by the mass, 8 ÷ 4 = 2, while the velocity change below is taken as it
    // is.
    rb->AddForce({8, 0, 0}, ForceMode::Impulse);
    rb->AddForce({0, 0, 3}, ForceMode::VelocityChange);
    Steps(1);
    EXPECT_NEAR(rb->velocity().x, 2, 1e-5f);
    EXPECT_NEAR(rb->velocity().z, 3, 1e-5f);
    Steps(10);
    EXPECT_NEAR(rb->velocity().x, 2, 1e-5f) << "no drag, no further push";
    // Eleven steps have run, and the first already moved the body at the new speed: 2 × 11 × 0.02
    // = 0.44.
    EXPECT_NEAR(a->transform().position().x, 2 * 11 * kStep, 1e-4f);
}

TEST_F(PhysicsTest, FrozenAxesStayFrozenUnderForcesTorquesAndContacts) {
    // A ship may only slide on the sea and turn about y.
    GameObject* ship = Object("ship", {0, 0.5f, 0});
    Box(ship, {2, 1, 4});
    Rigidbody* rb = Body(ship, 10, true);
    rb->SetConstraints(kFreezePositionY | kFreezeRotationX | kFreezeRotationZ);
    // The rock's near face is at x = 2 and the ship's front at x = 1, so the push along x soon
    // brings them together.
    GameObject* rock = Object("rock", {3, 0.5f, 0.8f});  // struck off-centre
    Box(rock, {2, 2, 2});
    for (int i = 0; i < 200; ++i) {
        // Force and torque both have parts along the frozen axes, and gravity pulls on the frozen
        // height as well.
        rb->AddForce({60, 40, 10});
        rb->AddTorque({300, 200, -300});
        Steps(1);
    }
    Vector3 p = ship->transform().position();
    Vector3 e = ship->transform().eulerAngles();
    EXPECT_FLOAT_EQ(p.y, 0.5f);
    // Angles may come back just below 360, so the difference is taken around the circle: 359.9995
    // counts as −0.0005.
    EXPECT_NEAR(Mathf::DeltaAngle(0, e.x), 0, 1e-3f);
    EXPECT_NEAR(Mathf::DeltaAngle(0, e.z), 0, 1e-3f);
    EXPECT_GT(std::fabs(Mathf::DeltaAngle(0, e.y)), 5) << "yaw stays free";
    // The velocities on frozen axes are compared exactly: they must be zero, not merely small.
    EXPECT_EQ(rb->velocity().y, 0);
    EXPECT_EQ(rb->angularVelocity().x, 0);
    EXPECT_EQ(rb->angularVelocity().z, 0);
}

TEST_F(PhysicsTest, AngularDragAndTheAngularSpeedCap) {
    GameObject* a = Object("a");
    Box(a, {1, 1, 1});
    Rigidbody* rb = Body(a, 1);
    // Without drag the cap alone decides the result.
    rb->SetAngularDrag(0);
    rb->SetAngularVelocity({0, 100, 0});
    Steps(1);
    EXPECT_NEAR(rb->angularVelocity().y, 7, 1e-4f) << "capped at the default 7 rad/s";
    rb->SetAngularDrag(2);
    // Raised so that the cap plays no part in the drag check that follows.
    rb->SetMaxAngularVelocity(50);
    rb->SetAngularVelocity({0, 4, 0});
    Steps(1);
    // Drag divides the speed by 1 + drag × step: 4 ÷ 1.04 is about 3.846.
    EXPECT_NEAR(rb->angularVelocity().y, 4 / (1 + 2 * kStep), 1e-4f);
}

// The shot moves 0.1 a step from −3 to 1. Its front meets the crate's face at −0.5 on step 20, and
// the second half of the run pushes the crate ahead.
TEST_F(PhysicsTest, KinematicBodyFollowsMovePositionAndPushesSimulatedBodies) {
    GameObject* shot = Object("shot", {-3, 0, 0});
    Box(shot, {1, 1, 1});
    Rigidbody* kin = Body(shot);
    kin->SetIsKinematic(true);
    GameObject* crate = Object("crate", {0, 0, 0});
    Box(crate, {1, 1, 1});
    Rigidbody* crateBody = Body(crate, 1);
    for (int i = 1; i <= 40; ++i) {
        kin->MovePosition({-3 + 0.1f * i, 0, 0});
        Steps(1);
        // The position is exact in each step, even while pushing: contacts do not hold a kinematic
        // body back.
        EXPECT_NEAR(shot->transform().position().x, -3 + 0.1f * i, 1e-5f);
    }
    EXPECT_NEAR(kin->velocity().x, 0.1f / kStep, 1e-3f) << "swept, so it has a velocity";
    EXPECT_GT(crate->transform().position().x, 0.3f) << "the kinematic body pushed the crate";
    EXPECT_GT(crateBody->velocity().x, 0);
}

// Stepping writes the body's movement to the transform, and a transform set by hand is taken over
// by the body. The velocity survives such a move and stays in world space: after the turn by 90°
// the body still travels along +x.
TEST_F(PhysicsTest, TransformsSyncBothWays) {
    GameObject* a = Object("a", {0, 0, 0});
    Box(a, {1, 1, 1});
    Rigidbody* rb = Body(a, 1);
    rb->SetVelocity({1, 0, 0});
    Steps(1);
    EXPECT_NEAR(a->transform().position().x, kStep, 1e-6f);
    // Moved by hand between steps: the body starts from there.
    a->transform().SetPosition({10, 0, 5});
    a->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    Steps(1);
    EXPECT_NEAR(a->transform().position().x, 10 + kStep, 1e-5f);
    EXPECT_NEAR(a->transform().position().z, 5, 1e-5f);
    EXPECT_NEAR(a->transform().eulerAngles().y, 90, 1e-3f);
    // A query right after a move sees the new placement.
    a->transform().SetPosition({-20, 0, 0});
    // No step lies between the move and this query.
    auto found = physics.OverlapSphere({-20, 0, 0}, 0.1f);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->gameObject(), a);
}

TEST_F(PhysicsTest, GravityAndCollidersOnChildObjects) {
    GameObject* floor = Object("floor", {0, -0.5f, 0});
    Box(floor, {20, 1, 20});
    GameObject* hull = Object("hull", {0, 3, 0});
    // The body's object has no collider of its own; the one on the child, added later, must still
    // attach to it.
    Rigidbody* rb = Body(hull, 1, true);
    GameObject* keel = Object("keel", {0, 3, 0}, &hull->transform());
    keel->transform().SetLocalPosition({0, -1, 0});
    BoxCollider* keelBox = Box(keel, {1, 1, 1});
    Steps(150);
    EXPECT_EQ(keelBox->attachedRigidbody(), rb);
    // The keel (one unit below the hull's origin, half a unit tall) rests on the floor at 0.
    EXPECT_NEAR(hull->transform().position().y, 1.5f, 0.05f);
    EXPECT_NEAR(rb->velocity().y, 0, 0.05f);
}

TEST_F(PhysicsTest, ABodysCollidersChangeSwitchOffAndComeBackWhileItMoves) {
    GameObject* hull = Object("hull", {0, 0, 0});
    Rigidbody* rb = Body(hull, 1);
    rb->SetVelocity({1, 0, 0});
    // Added after the body is already moving, so the shape joins an existing body.
    BoxCollider* box = Box(hull, {1, 1, 1});
    GameObject* bow = Object("bow", {}, &hull->transform());
    bow->transform().SetLocalPosition({0, 0, 3});
    SphereCollider* ball = Sphere(bow, 0.5f);
    Steps(5);
    EXPECT_EQ(physics.OverlapSphere(hull->transform().position() + Vector3(0, 0, 3), 0.1f).size(),
              1u);
    // The box now reaches 2 units to each side instead of half a unit, so a probe at 1.9 tells the
    // sizes apart.
    box->SetSize({4, 1, 1});
    ball->SetEnabled(false);
    Steps(5);
    Vector3 p = hull->transform().position();
    EXPECT_NEAR(p.x, 10 * kStep, 1e-4f) << "the body kept its velocity through the rebuilds";
    EXPECT_EQ(physics.OverlapSphere(p + Vector3(1.9f, 0, 0), 0.05f).size(), 1u) << "wider now";
    EXPECT_TRUE(physics.OverlapSphere(p + Vector3(0, 0, 3), 0.1f).empty()) << "the bow is off";
    ball->SetEnabled(true);
    // Destroys just the component; the object and its body carry on with the ball.
    world.Destroy(box);
    Steps(2);
    p = hull->transform().position();
    EXPECT_TRUE(physics.OverlapSphere(p + Vector3(1.9f, 0, 0), 0.05f).empty());
    auto found = physics.OverlapSphere(p + Vector3(0, 0, 3), 0.1f);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->attachedRigidbody(), rb);
}

// Uses no fixture, because the physics world must begin after some components exist and end before
// they do.
TEST(PhysicsWorldLifetime, JoinsExistingComponentsAndLetsGoOfSurvivors) {
    World world;
    GameObject* a = world.CreateGameObject("a");
    a->AddComponent<SphereCollider>();
    a->AddComponent<Rigidbody>()->SetUseGravity(false);
    GameObject* off = world.CreateGameObject("off");
    off->AddComponent<SphereCollider>();
    // An inactive object's collider is not taken in, which is why the count below is one.
    off->SetActive(false);
    {
        PhysicsWorld physics(world);
        EXPECT_EQ(PhysicsWorld::current(), &physics);
        physics.SetGravity({0, -20, 0});
        // Gravity is read through the current world, and falls back to the default once that world
        // is gone.
        EXPECT_EQ(PhysicsWorld::Gravity(), Vector3(0, -20, 0));
        EXPECT_EQ(physics.bodyCount(), 1u);
        EXPECT_EQ(physics.colliderCount(), 1u);
        a->GetComponent<Rigidbody>()->SetVelocity({1, 0, 0});
        world.Step(0.02f);
        EXPECT_NEAR(a->transform().position().x, 0.02f, 1e-6f);
    }
    EXPECT_EQ(PhysicsWorld::current(), nullptr);
    EXPECT_EQ(PhysicsWorld::Gravity(), PhysicsWorld::kDefaultGravity);
    // The surviving component is detached, so the later destruction and step run without a physics
    // world.
    EXPECT_EQ(a->GetComponent<Rigidbody>()->physicsWorld(), nullptr);
    off->SetActive(true);  // no physics world: nothing to join
    world.Destroy(a);
    world.Step(0.02f);
}

// The mesh is not marked convex, which a body's collider has to be. It is left out of the
// simulation and the rest carries on.
TEST_F(PhysicsTest, ATriangleMeshOnABodyIsLeftOutWithAWarning) {
    test::LogCapture log;
    GameObject* go = Object("raft");
    go->AddComponent<MeshCollider>()->SetMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 2});
    Body(go);
    Steps(1);
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 1u);
    // The probe lies on the triangle's surface, so it would be found if the collider had been
    // added.
    EXPECT_TRUE(physics.OverlapSphere({0.2f, 0, 0.2f}, 0.1f).empty());
}

}  // namespace
