/*
 * Checks when a ship starts chasing a target, when it gives up and when it may begin again. The
 * targeting component finds a ship through its trigger sphere and hands it to the chase by a
 * binding, and the chase then drives the path follower and the speed multiplier. The tests read
 * all three along with the counts of started and ended chases. Distances are chosen so that one
 * limit at a time decides, with a case on either side of it.
 */
#include <gtest/gtest.h>

#include "ai_fixture.h"
#include "game/world/ai/WorldUnitBaseAIChaseTarget.h"
#include "game/world/ai/WorldUnitBaseTarget.h"
#include "game/world/movement/WorldUnitBaseMovementFollowPath.h"
#include "game/world/movement/WorldUnitBaseMovementPropulsion.h"
#include "game/world/units/WorldUnitBaseHealth.h"

namespace ai_test {
namespace {

using varnholt::WorldUnitBaseAIChaseTarget;
using varnholt::WorldUnitBaseHealth;
using varnholt::WorldUnitBaseMovementFollowPath;
using varnholt::WorldUnitBaseMovementPropulsion;
using varnholt::WorldUnitBaseTarget;

// A chaser whose targeting (range 75) hands its finds to the chase, as ship templates do.
struct ChaseTest : AiTest {
    // Builds the chaser and points the fixture at it. A second call redirects the pointers to the
    // new ship, but the earlier one stays in the world and still adds to the same two counters.
    void Chaser(Vector3 at) {
        engine::GameObject* ship = Build(Ship(
            R"({ "type": "WorldUnitBaseAIChaseTarget", "chaseMovementSpeedMultiplier": 1.5 },
               { "type": "SphereCollider", "isTrigger": true, "radius": 75 },
               { "type": "WorldUnitTargeting", "ownTarget": "target" })",
            at,
            R"({ "event": "ai/WorldUnitTargeting.targetFoundEvent",
                 "call": "ai/WorldUnitBaseAIChaseTarget.SetTarget" },
               { "event": "ai/WorldUnitTargeting.targetLostEvent",
                 "call": "ai/WorldUnitBaseAIChaseTarget.ClearTarget" })"));
        chase = ship->GetComponentInChildren<WorldUnitBaseAIChaseTarget>();
        follow = ship->GetComponentInChildren<WorldUnitBaseMovementFollowPath>();
        movement = ship->GetComponent<WorldUnitBaseMovementPropulsion>();
        health = ship->GetComponent<WorldUnitBaseHealth>();
        chase->followStartedEvent.Subscribe([this] { ++started; });
        chase->followEndedEvent.Subscribe([this] { ++ended; });
    }
    WorldUnitBaseAIChaseTarget* chase = nullptr;
    WorldUnitBaseMovementFollowPath* follow = nullptr;
    WorldUnitBaseMovementPropulsion* movement = nullptr;
    WorldUnitBaseHealth* health = nullptr;
    int started = 0, ended = 0;
};

// The limit is bracketed from both sides: a path of 59 is taken and one of 61 is refused.
TEST_F(ChaseTest, AChasePathShorterThanTheLimitIsTakenALongerOneIsNot) {
    // The aim point lies 10 short of the target, on open water straight ahead.
    struct Row {
        float pathLength;
        bool chases;
    } rows[] = {{59, true}, {61, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.pathLength);
        // The rows lie 80 apart in z, more than the targeting range of 75, so the ships left over
        // from the first row are not found by the second chaser.
        Vector3 from{-50, 0, r.chases ? -40.0f : 40.0f};
        Chaser(from);
        // For the first row the target is moored at x = -50 + 69 = 19, and the path should end at
        // x = 9.
        Build(Moored(from + Vector3(r.pathLength + 10, 0, 0)));
        // Clears what the previous row's ship has counted so far.
        started = ended = 0;
        Frames(2);
        ASSERT_NE(chase->targetUnit(), nullptr) << "found through the binding";
        EXPECT_EQ(chase->isFollowing(), r.chases);
        EXPECT_EQ(started, r.chases ? 1 : 0);
        EXPECT_EQ(follow->IsFollowingPath(), r.chases);
        EXPECT_FLOAT_EQ(movement->speedMultiplier(), r.chases ? 1.5f : 1);
        if (r.chases) {
            // The path must end at the aim point and not at the target itself.
            EXPECT_LT(Vector3::Distance(follow->path()->points.back(),
                                        from + Vector3(r.pathLength, 0, 0)),
                      0.01f);
            Seconds(3);
            EXPECT_GT(movement->position().x, from.x + 5) << "under way to the target";
        }
    }
}

TEST_F(ChaseTest, AtHalfHealthTheChaseEndsAndDoesNotStartAgain) {
    Chaser({-50, 0, -40});
    Build(Moored({-10, 0, -40}));
    Frames(2);
    ASSERT_TRUE(chase->isFollowing());
    // The hull has 10 hit points, so this leaves 6; the hit further down leaves 5, and exactly
    // half already counts as too hurt.
    health->ApplyHealth(-4);
    Seconds(2);
    EXPECT_TRUE(chase->isFollowing()) << "60% of the hit points: on";
    EXPECT_EQ(ended, 0);

    health->ApplyHealth(-1);
    Frames(1);
    EXPECT_FALSE(chase->isFollowing()) << "half: the next refresh gives up";
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(follow->IsFollowingPath());
    EXPECT_FLOAT_EQ(movement->speedMultiplier(), 1);
    // The countdown still holds its full value, so it was set in this very frame.
    EXPECT_FLOAT_EQ(chase->countdownSinceRefresh(),
                    WorldUnitBaseAIChaseTarget::kFollowReturnCountdownTime);
    // The target is moored within range all this time, so only the ship's health keeps a new chase
    // from starting.
    Seconds(5);
    EXPECT_FALSE(chase->isFollowing()) << "no new chase while hurt";
    EXPECT_EQ(started, 1);
    EXPECT_EQ(ended, 1);
}

TEST_F(ChaseTest, StrayingTooFarFromTheReturnPointEndsTheChase) {
    Chaser({-50, 0, -40});
    Build(Moored({-10, 0, -40}));
    Frames(2);
    ASSERT_TRUE(chase->isFollowing());
    // Moving the return point instead of the ship tests the distance without sailing it. The ship
    // has hardly left z = -40 in these few frames.
    chase->SetOriginPosition({-50, 0, 55});
    Frames(1);
    EXPECT_TRUE(chase->isFollowing()) << "95 from where it returns to";
    // Now about 105 away, which is past the limit.
    chase->SetOriginPosition({-50, 0, 65});
    Frames(1);
    EXPECT_FALSE(chase->isFollowing());
    EXPECT_EQ(ended, 1);
}

// A hulk lies across the chase's way, where the navigation mesh shows open water: the chaser
// runs its bow onto it, is held fast, gives the chase up and leaves that target alone for a
// while before it chases it again.
TEST_F(ChaseTest, HeldFastOnTheWayTheChaseGivesUpAndLeavesTheTargetAloneForAWhile) {
    // The hulk spans x from -36 to -34 and z from -47 to -33, right across the straight course
    // along z = -40. The mesh was built in the fixture's constructor, so the path leads straight
    // through it.
    Build(R"({ "objects": [ { "id": "hulk", "position": [-35, 0, -40],
      "components": [ { "type": "BoxCollider", "size": [2, 3, 14] } ] } ] })");
    Chaser({-50, 0, -40});
    engine::GameObject* quarry = Build(Moored({-10, 0, -40}));
    Frames(2);
    ASSERT_EQ(started, 1);
    ASSERT_EQ(chase->targetUnit(), quarry->GetComponentInChildren<WorldUnitBaseTarget>());
    float seconds = 0;
    // Steps a frame at a time to catch the moment the chase ends. The cap of 10 s keeps a chase
    // that never ends from looping forever; the assertion after it then fails.
    for (; ended == 0 && seconds < 10; seconds += kStep) Frames(1);
    ASSERT_EQ(ended, 1) << "still pressing on the hulk";
    // The near face of the hulk is at x = -36, so the ship's centre has to be short of that.
    EXPECT_LT(movement->position().x, -36) << "held at the hulk";
    // Allows two seconds for the way to the hulk on top of the time a ship must be held before it
    // gives up.
    EXPECT_LT(seconds, 2 + varnholt::HeldFastWatch::kHeldTime) << "soon after reaching it";
    // The target is still held as the current one; it is merely marked as given up, which is what
    // stops the chase from restarting.
    EXPECT_EQ(chase->givenUpTarget(), chase->targetUnit());
    EXPECT_FALSE(follow->IsFollowingPath());
    // Stops a second before the waiting time is over. The next 1.5 s go half a second beyond it,
    // so the new chase has to begin within that window.
    Seconds(WorldUnitBaseAIChaseTarget::kHeldGiveUpTime - 1);
    EXPECT_EQ(started, 1) << "left alone";
    Seconds(1.5f);
    EXPECT_EQ(started, 2) << "chased again";
    // Starting again clears the mark.
    EXPECT_EQ(chase->givenUpTarget(), nullptr);
}

}  // namespace
}  // namespace ai_test
