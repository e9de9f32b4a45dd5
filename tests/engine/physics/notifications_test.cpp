/*
 * Builds small scenes, advances them in fixed steps and compares the callbacks heard with the
 * expected enters and exits. A PhysicsJournal placed on an object before stepping turns each
 * callback into a line such as "trigger-enter:bow", and the tests match whole lists of lines or
 * count them by prefix. Small listener components stand in for the journal where a test has to act
 * on a callback or filter it. Placements, sizes and step counts are chosen together, so changing
 * one of them usually shifts which contacts happen and in what order.
 */
#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace {
using namespace engine;
using test::PhysicsJournal;
using test::PhysicsTest;

// A ship (one body, a hull box and a bow sphere on a child) sails through a static trigger.
class TriggerCounting : public PhysicsTest {
protected:
    // These pointers are filled by SetUp before each test; the objects belong to the fixture's
    // world.
    GameObject* ship = nullptr;
    GameObject* bow = nullptr;
    Rigidbody* rb = nullptr;
    GameObject* range = nullptr;
    PhysicsJournal* rangeJournal = nullptr;
    PhysicsJournal* shipJournal = nullptr;

    void SetUp() override {
        // The base has to run too, since it resets the layer names.
        PhysicsTest::SetUp();
        ship = Object("ship", {-10, 0, 0});
        // The hull spans one unit either side of the ship's x, and the bow sphere below spans x +
        // 1.5 to x + 2.5, so the bow leads.
        Box(ship, {2, 1, 2});
        rb = Body(ship, 1);
        bow = Object("bow", {}, &ship->transform());
        // Object places a child in world coordinates, here at the origin, so the offset from the
        // ship is set afterwards.
        bow->transform().SetLocalPosition({2, 0, 0});
        Sphere(bow, 0.5f);
        range = Object("range", {0, 0, 0});
        // The range gets no Rigidbody, which makes it static; the reports come from the ship's
        // body moving through it.
        Sphere(range, 3, true);
        rangeJournal = range->AddComponent<PhysicsJournal>();
        shipJournal = ship->AddComponent<PhysicsJournal>();
        // At 0.02 s a step this is 0.2 units per step, so 100 steps cover 20 units.
        rb->SetVelocity({10, 0, 0});
    }
};

// The bow's front reaches the range's edge at −3 when the ship is at x = −5.5, and the hull's
// front when it is at −4. On the far side the bow's rear clears 3 at x = 1.5 and the hull's rear
// at x = 4. Both the enters and the exits therefore come bow first, and the exact list also proves
// that nothing is reported twice.
TEST_F(TriggerCounting, EveryColliderOfABodyEntersAndExitsOnItsOwn) {
    Steps(100);  // from x = −10 to x = 10 and on
    EXPECT_EQ(rangeJournal->lines,
              (std::vector<std::string>{"trigger-enter:bow", "trigger-enter:ship",
                                        "trigger-exit:bow", "trigger-exit:ship"}));
    // The body's object hears its colliders' overlaps too, the bow's included.
    EXPECT_EQ(shipJournal->Count("trigger-enter:range"), 2);
    // The two lines read the same, because the journal writes the other object's name and both
    // colliders of the ship met the one range.
    EXPECT_EQ(shipJournal->Count("trigger-exit:range"), 2);
}

TEST_F(TriggerCounting, EnterHappensWhenShapesTouchNotWhenBoundsDo) {
    // The bow sphere (radius 0.5 at x + 2) touches the range (radius 3) once x + 2.5 > −3.
    rb->SetVelocity({0, 0, 0});
    // The bow's centre lands at (−2.8, 2.8), about 3.96 from the range's centre, while the radii
    // add up to 3.5. The hull ends at x = −3.8, outside even the bounds.
    rb->SetPosition({-4.8f, 2.8f, 0});  // the bow's bounds overlap the range's, its shape not
    Steps(2);
    EXPECT_TRUE(rangeJournal->lines.empty());
    // The bow's centre is now at −3.4, inside the 3.5 at which the spheres touch, while the hull's
    // front at −4.4 is still 1.4 short.
    rb->SetPosition({-5.4f, 0, 0});
    Steps(2);
    EXPECT_EQ(rangeJournal->lines, (std::vector<std::string>{"trigger-enter:bow"}));
}

TEST_F(TriggerCounting, SwitchedOffCollidersStopReportingWithoutExits) {
    rb->SetVelocity({0, 0, 0});
    rb->SetPosition({0, 0, 0});
    Steps(2);
    // Both colliders must be inside before anything is switched off, or the missing exits below
    // would prove nothing.
    ASSERT_EQ(rangeJournal->Count("trigger-enter"), 2);
    bow->SetActive(false);
    Steps(2);
    EXPECT_EQ(rangeJournal->Count("trigger-exit"), 0) << "switched off: no exit";
    bow->SetActive(true);
    Steps(2);
    // The count includes the first enter: one from the start and one after the bow came back. The
    // overlap was forgotten while the bow was off, so it is reported as new.
    EXPECT_EQ(rangeJournal->Count("trigger-enter:bow"), 2) << "back on: a fresh enter";
    range->GetComponent<SphereCollider>()->SetEnabled(false);
    // The shapes really do separate here, which would give two exits if the range were still on.
    rb->SetPosition({30, 0, 0});
    Steps(2);
    EXPECT_EQ(rangeJournal->Count("trigger-exit"), 0) << "a switched-off trigger reports nothing";
}

// Destroying the body's object takes the bow on its child along. A listener that tracks who is
// inside can't rely on an exit to drop a destroyed object.
TEST_F(TriggerCounting, DestroyingAnObjectReportsNoExits) {
    rb->SetVelocity({0, 0, 0});
    rb->SetPosition({0, 0, 0});
    Steps(2);
    ASSERT_EQ(rangeJournal->Count("trigger-enter"), 2);
    world.Destroy(ship);
    Steps(3);
    EXPECT_EQ(rangeJournal->Count("trigger-exit"), 0);
    EXPECT_EQ(physics.bodyCount(), 0u);
    // The remaining collider is the range's own sphere.
    EXPECT_EQ(physics.colliderCount(), 1u);
}

// The three shapes overlap one another and two of them are triggers, but none has a Rigidbody. An
// overlap between static colliders is not reported, even to a trigger with a listener.
TEST_F(PhysicsTest, StaticGeometryAloneNeverReports) {
    GameObject* sea = Object("sea");
    Box(sea, {100, 1, 100}, true);
    auto* journal = sea->AddComponent<PhysicsJournal>();
    GameObject* island = Object("island");
    Sphere(island, 5);
    GameObject* item = Object("item", {3, 0, 0});  // a trigger without a body
    Sphere(item, 1, true);
    Steps(3);
    EXPECT_TRUE(journal->lines.empty());
}

// The ball's underside starts at 2.5 and the floor's top is at 0, so the fall takes about 0.7 s of
// the 2 s run. The rest of the time checks that a resting contact is not reported again or
// dropped.
TEST_F(PhysicsTest, CollisionEnterCarriesContactPointsNormalsAndRelativeVelocity) {
    GameObject* floor = Object("floor", {0, -0.5f, 0});
    Box(floor, {20, 1, 20});
    auto* floorJournal = floor->AddComponent<PhysicsJournal>();
    GameObject* ball = Object("ball", {2, 3, 1});
    Sphere(ball, 0.5f);
    Body(ball, 1, true);
    auto* ballJournal = ball->AddComponent<PhysicsJournal>();
    Steps(100);
    ASSERT_EQ(ballJournal->Count("collision-enter:floor"), 1) << "rests without flicker";
    ASSERT_EQ(floorJournal->Count("collision-enter:ball"), 1);
    EXPECT_EQ(ballJournal->Count("collision-exit"), 0);
    // The journal stores a Collision for enters and not for exits, so the first entry is the
    // landing.
    const Collision& c = ballJournal->collisions.at(0);
    EXPECT_EQ(c.thisCollider->gameObject(), ball);
    EXPECT_EQ(c.gameObject(), floor);
    // The rigidbody in a Collision is the other side's, and the floor has none.
    EXPECT_EQ(c.rigidbody, nullptr);
    ASSERT_FALSE(c.contacts.empty());
    for (const ContactPoint& p : c.contacts) {
        EXPECT_NEAR(p.point.x, 2, 0.05f);
        EXPECT_NEAR(p.point.y, 0, 0.1f) << "within the step's penetration";
        EXPECT_NEAR(p.point.z, 1, 0.05f);
        EXPECT_NEAR(p.normal.y, 1, 1e-3f) << "from the floor towards the ball";
    }
    // It fell about 2.5 units: about 7 units per second, downwards relative to the floor.
    EXPECT_NEAR(c.relativeVelocity.y, -7, 0.5f);
    // The floor hears the same contact from its own side: the normal and the relative velocity
    // change sign, and the rigidbody is now the ball's.
    const Collision& f = floorJournal->collisions.at(0);
    EXPECT_NEAR(f.contacts.at(0).normal.y, -1, 1e-3f);
    EXPECT_NEAR(f.relativeVelocity.y, 7, 0.5f);
    EXPECT_NE(f.rigidbody, nullptr);

    // Lifted away: one exit each.
    ball->GetComponent<Rigidbody>()->SetPosition({2, 5, 1});
    // One step is enough for the exit to arrive after the ball is placed out of reach.
    Steps(1);
    EXPECT_EQ(ballJournal->Count("collision-exit:floor"), 1);
    EXPECT_EQ(floorJournal->Count("collision-exit:ball"), 1);
}

// Two crates fall over the same ghost floor, the first while the layer pair is ignored and the
// second after it is allowed again. The matrix is thus shown to affect solid contacts and
// triggers, and to be changeable while the world runs.
TEST_F(PhysicsTest, LayersAndTheCollisionMatrix) {
    int ships = PhysicsLayers::GetOrAddLayer("Ship");
    int ghosts = PhysicsLayers::GetOrAddLayer("Ghost");
    // Names added at run time get indices from 8 upwards.
    ASSERT_GE(ships, 8);
    ASSERT_NE(ships, ghosts);
    EXPECT_EQ(PhysicsLayers::NameToLayer("Ship"), ships);
    // An unknown name adds no bit to the mask and does not spoil the others.
    EXPECT_EQ(PhysicsLayers::GetMask({"Ship", "Ghost", "Nope"}), (1u << ships) | (1u << ghosts));
    physics.IgnoreLayerCollision(ships, ghosts);
    // Asked in the opposite order to the call above: the setting belongs to the pair, not to a
    // direction.
    EXPECT_TRUE(physics.GetIgnoreLayerCollision(ghosts, ships));

    GameObject* ghostFloor = Object("ghostFloor", {0, -0.5f, 0});
    Box(ghostFloor, {20, 1, 20})->SetLayer(ghosts);
    GameObject* ghostTrigger = Object("ghostTrigger", {0, 1, 0});
    Box(ghostTrigger, {4, 1, 4}, true)->SetLayer(ghosts);
    auto* ghostJournal = ghostTrigger->AddComponent<PhysicsJournal>();
    // This floor stays on its default layer, which the ships still collide with. Its top is at −5,
    // so a crate half a unit tall from its centre rests at −4.5.
    GameObject* floor = Object("floor", {0, -5.5f, 0});
    Box(floor, {20, 1, 20});
    GameObject* crate = Object("crate", {0, 3, 0});
    Box(crate, {1, 1, 1})->SetLayer(ships);
    Body(crate, 1, true);
    Steps(150);
    EXPECT_NEAR(crate->transform().position().y, -4.5f, 0.05f) << "fell through the ghost floor";
    EXPECT_TRUE(ghostJournal->lines.empty()) << "and through the ghost trigger unheard";

    // Allowed again: a second crate lands on the ghost floor.
    physics.IgnoreLayerCollision(ships, ghosts, false);
    // It starts away from the ghost trigger, which covers 2 units either side of the origin, and
    // comes to rest at 0.5 on the ghost floor's top at 0.
    GameObject* crate2 = Object("crate2", {5, 3, 5});
    Box(crate2, {1, 1, 1})->SetLayer(ships);
    Body(crate2, 1, true);
    Steps(150);
    EXPECT_NEAR(crate2->transform().position().y, 0.5f, 0.05f);
}

// Each enter switches off and destroys the very collider being reported while other enters of the
// same scene may still be waiting. All three shots must still be heard, once each.
TEST_F(PhysicsTest, ListenersMayDestroyAndSwitchOffDuringDelivery) {
    GameObject* zone = Object("zone");
    Box(zone, {4, 4, 4}, true);
    struct Eater : Component, ITriggerListener {
        int heard = 0;
        void OnTriggerEnter(Collider& other) override {
            ++heard;
            // Switching off comes first, while the collider is still certain to exist; both calls
            // change the set of colliders from inside a callback.
            other.SetEnabled(false);
            Destroy(other.gameObject());
        }
    };
    auto* eater = zone->AddComponent<Eater>();
    for (int i = 0; i < 3; ++i) {
        // The shots sit at x = 0, 0.5 and 1, all inside the zone. They are 0.5 apart with radii
        // adding up to 0.4, so they do not touch each other.
        GameObject* shot = Object("shot" + std::to_string(i), {0.5f * i, 0, 0});
        Sphere(shot, 0.2f, true);
        Body(shot)->SetIsKinematic(true);
    }
    Steps(3);
    EXPECT_EQ(eater->heard, 3);
    EXPECT_EQ(physics.colliderCount(), 1u);
}

}  // namespace

namespace {
using namespace engine;
using test::PhysicsJournal;
using test::PhysicsTest;

// A shot with a trigger sphere and a small solid box flies through a ship and then through static
// land. Being kinematic does not stop its trigger from reporting static colliders, since the shot
// has a body.
TEST_F(PhysicsTest, AKinematicShotHearsStaticLandAndShipsButNotItsOwnBody) {
    GameObject* land = Object("land", {10, 0, 0});
    Box(land, {2, 4, 20});
    GameObject* ship = Object("ship", {5, 0, 5});
    Box(ship, {2, 1, 2});
    Body(ship, 1);
    GameObject* shot = Object("shot", {0, 0, 0});
    Sphere(shot, 0.25f, true);
    // It overlaps the trigger sphere from the start, so a report between colliders of one body
    // would show up as "trigger-enter:shot".
    Box(shot, {0.1f, 0.1f, 0.1f});  // a solid part of the shot's own body
    Rigidbody* rb = Body(shot);
    rb->SetIsKinematic(true);
    auto* journal = shot->AddComponent<PhysicsJournal>();
    for (int i = 1; i <= 60; ++i) {
        // The path runs diagonally to (5, 0, 5), where the ship was placed, by step 20, then along
        // x at z = 5. It ends at x = 15, beyond the land that fills x from 9 to 11.
        rb->MovePosition({0.25f * i, 0, i <= 20 ? 0.25f * i : 5});
        Steps(1);
    }
    EXPECT_EQ(journal->Count("trigger-enter:ship"), 1);
    EXPECT_EQ(journal->Count("trigger-enter:land"), 1);
    EXPECT_EQ(journal->Count("trigger-enter:shot"), 0);
    EXPECT_EQ(journal->Count("collision-enter:land"), 0)
        << "solid kinematic against static: no collision";
}

// The physics reports touches on both layers, and the listener chooses by testing the other
// collider's layer against its mask.
TEST_F(PhysicsTest, AHitMaskPicksWhichTouchesCount) {
    int target = PhysicsLayers::GetOrAddLayer("Target");
    uint32_t hitMask = PhysicsLayers::GetMask({"Target"});
    EXPECT_TRUE(PhysicsLayers::MaskContains(hitMask, target));
    EXPECT_FALSE(PhysicsLayers::MaskContains(hitMask, PhysicsLayers::kDefault));
    // A mask has 32 bits, and shifting a 32-bit value by 40 is undefined in C++, so an index out
    // of range has to be answered with false.
    EXPECT_FALSE(PhysicsLayers::MaskContains(hitMask, 40));
    struct Shot : Component, ITriggerListener {
        // An empty mask matches no layer, so nothing counts as a hit until the mask is set.
        uint32_t mask = 0;
        std::vector<std::string> hits;
        void OnTriggerEnter(Collider& other) override {
            if (PhysicsLayers::MaskContains(mask, other.layer()))
                hits.push_back(other.gameObject()->name());
        }
    };
    Box(Object("buoy", {3, 0, 0}), {1, 1, 1});
    Box(Object("hull", {6, 0, 0}), {1, 1, 1})->SetLayer(target);
    GameObject* go = Object("shot");
    Sphere(go, 0.2f, true);
    Rigidbody* rb = Body(go);
    rb->SetIsKinematic(true);
    auto* shot = go->AddComponent<Shot>();
    shot->mask = hitMask;
    // The shot travels 8 units and passes through the buoy at 3 and the hull at 6, so both are
    // touched.
    for (int i = 1; i <= 40; ++i) {
        rb->MovePosition({0.2f * i, 0, 0});
        Steps(1);
    }
    EXPECT_EQ(shot->hits, (std::vector<std::string>{"hull"})) << "the buoy is touched, not hit";
}

}  // namespace

namespace {
using namespace engine;
using test::PhysicsJournal;
using test::PhysicsTest;

enum class Shape { Box, Sphere };
struct PushCase {
    Shape a, b;
};
// The shapes of the two ships come from the parameter, so each pairing runs as a test of its own.
class PushingShips : public PhysicsTest, public ::testing::WithParamInterface<PushCase> {};

// Two ships steered into each other, sliding along and pressing for a minute: one enter, no
// exit, however the solver holds them; then pulled apart: one exit.
TEST_P(PushingShips, ContactHeldUnderPressureReportsOnce) {
    auto make = [&](const char* name, Vector3 at, Shape shape) {
        GameObject* go = Object(name, at);
        if (shape == Shape::Box)
            Box(go, {2, 1, 3});
        else
            Sphere(go, 1);
        Rigidbody* rb = Body(go, 10);
        rb->SetDrag(1);
        // With height and rotation frozen the ships can only slide in the x–z plane.
        rb->SetConstraints(kFreezePositionY | kFreezeRotation);
        return rb;
    };
    Rigidbody* a = make("a", {-10, 0.5f, 10}, GetParam().a);
    // The offset of 0.3 in z keeps the meeting from being exactly head-on, so the ships slip along
    // each other as they press.
    Rigidbody* b = make("b", {10, 0.5f, 10.3f}, GetParam().b);
    auto* journal = a->gameObject()->AddComponent<PhysicsJournal>();
    // Steers by force: the wanted velocity is twice the remaining way, at most 6, and the force is
    // ten times the missing velocity, at most 60. From rest at x = −10 with the target at 30, the
    // wanted speed is cut from 80 to 6 and the force is 60, an acceleration of 6 for a mass of 10.
    auto drive = [](Rigidbody* r, Vector3 target) {
        Vector3 wanted = Vector3::ClampMagnitude((target - r->position()) * 2, 6);
        r->AddForce(Vector3::ClampMagnitude((wanted - r->velocity()) * 10, 60));
    };
    for (int i = 0; i < 3000; ++i) {
        // The targets lie far behind the other ship, so each keeps pushing instead of arriving and
        // easing off.
        drive(a, {30, 0.5f, 10});
        drive(b, {-30, 0.5f, 10});
        Steps(1);
    }
    // Comparing the whole list also rules out an exit followed by a second enter.
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"collision-enter:b"}));
    b->SetPosition({10, 0.5f, 10});
    Steps(1);
    EXPECT_EQ(journal->Count("collision-exit:b"), 1);
}

INSTANTIATE_TEST_SUITE_P(Physics, PushingShips,
                         ::testing::Values(PushCase{Shape::Box, Shape::Box},
                                           PushCase{Shape::Sphere, Shape::Sphere},
                                           PushCase{Shape::Box, Shape::Sphere}));

}  // namespace

namespace {
using namespace engine;
using test::PhysicsJournal;
using test::PhysicsTest;

// The ring has no body and does not move; only its radius changes between steps. Each new radius
// must be picked up by the next step, and colliders already inside must not be reported again.
TEST_F(PhysicsTest, AGrowingTriggerReportsEachColliderOnceAsItReachesIt) {
    GameObject* ring = Object("ring");
    SphereCollider* sphere = Sphere(ring, 0.5f, true);
    auto* journal = ring->AddComponent<PhysicsJournal>();
    for (int i = 1; i <= 3; ++i) {
        GameObject* ship = Object("ship" + std::to_string(i), {3.0f * i, 0, 0});
        Box(ship, {1, 1, 1});
        // The stern's position is in world coordinates although it has a parent, so it lies one
        // unit along z from its ship.
        Box(Object("stern" + std::to_string(i), {3.0f * i, 0, 1}, &ship->transform()), {1, 1, 1});
        Body(ship);
    }
    std::vector<std::pair<int, std::string>> heard;
    for (int step = 1; step <= 50; ++step) {
        sphere->SetRadius(0.5f + 0.2f * step);  // reaches 10.5
        // Remembers where this step's lines begin, so that each one can be paired with the step
        // that caused it.
        size_t before = journal->lines.size();
        Steps(1);
        for (size_t k = before; k < journal->lines.size(); ++k)
            heard.push_back({step, journal->lines[k]});
    }
    ASSERT_EQ(heard.size(), 6u) << "two colliders of each of three ships, once each";
    for (auto& [step, line] : heard) {
        // A search limited to position 0 tests for a prefix, so this also rejects an exit.
        ASSERT_EQ(line.rfind("trigger-enter:", 0), 0u) << line;
        // The names end in one digit, so "trigger-enter:stern2" gives 2; this works for fewer than
        // ten ships.
        int ship = line.back() - '0';
        bool stern = line.find("stern") != std::string::npos;
        // Nearest distance from the ring's centre: the hull's near face at 3i − 0.5; the stern's
        // near edge 0.5 further out sideways.
        float nearest = 3.0f * ship - 0.5f;
        if (stern) nearest = std::sqrt(nearest * nearest + 0.25f);
        float radius = 0.5f + 0.2f * step;
        EXPECT_GE(radius, nearest - 1e-3f) << line;
        // The radius grows by 0.2 a step, so the first radius to reach a collider is less than 0.2
        // beyond it. For stern1 the nearest point is at about 2.55; step 10 gives 2.5 and step 11
        // gives 2.7.
        EXPECT_LT(radius, nearest + 0.2f + 1e-3f) << line << ": at the first step that reaches it";
    }
}

// The barrel's trigger sits on a child 3 units ahead, and the journal on the turret hears it
// because the turret holds the body. Turning by 90° about y carries the barrel from +z to +x,
// where the target stands.
TEST_F(PhysicsTest, KinematicMoveRotationTurnsTheBodyAndItsTriggers) {
    GameObject* turret = Object("turret");
    Rigidbody* rb = Body(turret);
    rb->SetIsKinematic(true);
    GameObject* barrel = Object("barrel", {}, &turret->transform());
    barrel->transform().SetLocalPosition({0, 0, 3});
    Sphere(barrel, 0.5f, true);
    auto* journal = turret->AddComponent<PhysicsJournal>();
    Box(Object("target", {3, 0, 0}), {1, 1, 1});
    for (int i = 1; i <= 9; ++i) {
        // The angle is the absolute target for the step, not an amount to add.
        rb->MoveRotation(Quaternion::Euler(0, 10.0f * i, 0));
        Steps(1);
    }
    EXPECT_NEAR(turret->transform().eulerAngles().y, 90, 1e-3f);
    EXPECT_NEAR(barrel->transform().position().x, 3, 1e-4f);
    // 10° in 0.02 s is about 8.73 rad/s.
    EXPECT_NEAR(rb->angularVelocity().y, 10 * Mathf::kDeg2Rad / kStep, 1e-2f);
    EXPECT_EQ(journal->Count("trigger-enter:target"), 1) << "the barrel swung into the target";
}

}  // namespace
