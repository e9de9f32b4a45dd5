/*
 * Puts a ship under a patrol AI, runs it frame by frame and checks which paths it plots, follows
 * and gives up. Sail has to be called first in a test, since it builds the ship and fills the
 * pointers the checks read: the patrol chooses the way, follow holds the path being sailed and
 * movement tells where the hull is. Paths are compared as objects rather than point by point, so a
 * fresh path to the same place still counts as a new one. Where the hull lies when the path
 * changes tells an arrival from a ship that was stuck.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "ai_fixture.h"
#include "game/world/ai/WorldUnitBaseAIFollowDefaultPath.h"
#include "game/world/ai/WorldUnitBaseAIFollowRandomPath.h"
#include "game/world/movement/WorldUnitBaseMovementFollowPath.h"
#include "game/world/movement/WorldUnitBaseMovementPropulsion.h"

namespace ai_test {
namespace {

using varnholt::eLoopType;
using varnholt::PlottedPathInfo;
using varnholt::WorldUnitBaseAIFollowDefaultPath;
using varnholt::WorldUnitBaseAIFollowRandomPath;
using varnholt::WorldUnitBaseMovementFollowPath;
using varnholt::WorldUnitBaseMovementPropulsion;

struct PatrolTest : AiTest {
    template <class Patrol>
    Patrol* Sail(const char* type, Vector3 at = {}) {
        ship = Build(Ship(std::string(R"({ "type": ")") + type + R"(" })", at));
        movement = ship->GetComponent<WorldUnitBaseMovementPropulsion>();
        follow = ship->GetComponentInChildren<WorldUnitBaseMovementFollowPath>();
        return ship->GetComponentInChildren<Patrol>();
    }
    engine::GameObject* ship = nullptr;
    WorldUnitBaseMovementPropulsion* movement = nullptr;
    WorldUnitBaseMovementFollowPath* follow = nullptr;
};

TEST_F(PatrolTest, RandomPatrolAlwaysSailsToAPointOfTheMeshAndPlotsNothingWhilePaused) {
    // The generator is built before the ship because the random patrol draws its goals from it.
    Build(R"({ "objects": [ { "components": [ { "type": "NavMeshRandomPointGenerator" } ] } ] })");
    auto* patrol = Sail<WorldUnitBaseAIFollowRandomPath>("WorldUnitBaseAIFollowRandomPath");
    Frames(1);
    ASSERT_TRUE(follow->IsFollowingPath()) << "the first step plots a path";
    auto first = patrol->pathInfo();
    EXPECT_EQ(follow->path(), first);
    Vector3 end = first->points.back();
    Vector3 onMesh;
    EXPECT_TRUE(mesh->SamplePosition(end, 0.05f, onMesh));

    // Gives the ship up to 60 seconds of frames, and stops as soon as the patrol swaps its path
    // object for another.
    int frames = 0;
    while (patrol->pathInfo() == first && frames++ < 60 * kFramesPerSecond) Frames(1);
    ASSERT_NE(patrol->pathInfo(), first) << "a new path once the old one is sailed";
    // Being near the old end shows that the path was replaced on arrival and not given up half
    // way.
    EXPECT_LT(Vector3::Distance(movement->position(), end), 8);

    // The checks up to the unpause are all EXPECTs, so a failure among them still reaches the line
    // that lifts the pause.
    varnholt::WorldPause::SetPaused(true);
    patrol->StopFollow();
    EXPECT_FALSE(follow->IsFollowingPath());
    EXPECT_FALSE(patrol->TryCalculateNewPath());
    Frames(20);
    EXPECT_FALSE(follow->IsFollowingPath()) << "paused: no path";
    varnholt::WorldPause::SetPaused(false);
    // Nothing calls StartFollow here: the patrol plots its next path by itself in the first frame
    // after the pause.
    Frames(1);
    EXPECT_TRUE(follow->IsFollowingPath());
}

// A hulk lies across the first leg of the patrol's path, where the navigation mesh shows open
// water: the ship runs onto it, is held fast, and plots another path instead of pressing on.
TEST_F(PatrolTest, RandomPatrolHeldFastOnItsWayPlotsAnotherPathAndSailsOff) {
    Build(R"({ "objects": [ { "components": [ { "type": "NavMeshRandomPointGenerator" } ] } ] })");
    auto* patrol =
        Sail<WorldUnitBaseAIFollowRandomPath>("WorldUnitBaseAIFollowRandomPath", {-40, 0, -40});
    Frames(1);
    auto first = patrol->pathInfo();
    ASSERT_NE(first, nullptr);
    Vector3 leg = first->points[1] - first->points[0];
    ASSERT_GT(leg.magnitude(), 20) << "a first leg long enough to lay a hulk across";
    // The leg is over 20 long, so a hulk 12 along it leaves more than 8 of open way behind it.
    Vector3 hulk = first->points[0] + leg.normalized() * 12;
    // Taking x before z gives the angle from the z axis: a leg along z yields 0 and one along x
    // yields 90. The box's 16 wide side therefore lies square across the leg.
    float yaw = engine::Mathf::kRad2Deg * std::atan2(leg.x, leg.z);
    Build(R"({ "objects": [ { "id": "hulk", "position": )" + At(hulk) + R"(, "rotation": [0, )" +
          std::to_string(yaw) + R"(, 0], "components": [
      { "type": "BoxCollider", "size": [16, 3, 2] } ] } ] })");
    int frames = 0;
    while (patrol->pathInfo() == first && frames++ < 20 * kFramesPerSecond) Frames(1);
    ASSERT_NE(patrol->pathInfo(), first) << "still pressing on the hulk";
    EXPECT_LT(Vector3::Distance(movement->position(), hulk), 5) << "held at the hulk";
    // Still far from the path's end, so the change of path cannot be an arrival.
    EXPECT_GT(Vector3::Distance(movement->position(), first->points.back()), 10);
    // The greatest distance is kept because a later path may lead the ship back past the hulk
    // before the time is up.
    float farthest = 0;
    for (int frame = 0; frame < 20 * kFramesPerSecond; ++frame) {
        Frames(1);
        farthest = std::max(farthest, Vector3::Distance(movement->position(), hulk));
    }
    EXPECT_GT(farthest, 15) << "sailed off";
}

TEST_F(PatrolTest, DefaultPatrolReturnsToItsRouteAndFollowsItForEver) {
    auto* patrol =
        Sail<WorldUnitBaseAIFollowDefaultPath>("WorldUnitBaseAIFollowDefaultPath", {-30, 0, -30});
    // A square with sides of 15. Seen from the ship at (-30, 0, -30), its nearest point is the
    // corner at the origin, about 42 away.
    auto route = std::make_shared<const PlottedPathInfo>(
        PlottedPathInfo({{0, 0, 0}, {15, 0, 0}, {15, 0, 15}, {0, 0, 15}}, eLoopType::Loop));
    patrol->SetDefaultPath(route);
    Frames(1);
    patrol->StartFollow();
    EXPECT_TRUE(patrol->isReturning());
    ASSERT_TRUE(follow->IsFollowingPath());
    EXPECT_EQ(follow->path()->points.back(), Vector3(0, 0, 0)) << "the route's nearest point";

    Seconds(15);
    EXPECT_FALSE(patrol->isReturning());
    // The way back was a path of its own; once it is sailed, the follower holds the very route
    // object that was set.
    EXPECT_EQ(follow->path(), route);
    Seconds(20);
    EXPECT_EQ(follow->path(), route) << "a Loop never ends";
    // The middle of the square is 7.5 from each side, so a ship idling there would fail the limit
    // of 6.
    EXPECT_LT(Vector3::Distance(route->GetClosetPositionOnPath(movement->position()),
                                movement->position()),
              6);

    // Subscribed after the sailing, so what it catches is the end brought about by StopFollow; the
    // optional tells no event from an event at zero.
    std::optional<Vector3> ended;
    patrol->followEndedEvent.Subscribe([&](Vector3 p) { ended = p; });
    patrol->StopFollow();
    EXPECT_FALSE(follow->IsFollowingPath());
    ASSERT_TRUE(ended);
    // No frame runs between the stop and this check, so the hull is still where the event's point
    // was worked out.
    EXPECT_EQ(*ended, route->GetClosetPositionOnPath(movement->position()));
}

// Hulks the navigation mesh does not know lie across the way back: held fast on them, the
// patrol plans its way back afresh from where the ship is instead of pressing on.
TEST_F(PatrolTest, DefaultPatrolHeldFastOnItsWayBackPlansTheWayAfresh) {
    const Vector3 origin(-40, 0, -40);
    auto* patrol =
        Sail<WorldUnitBaseAIFollowDefaultPath>("WorldUnitBaseAIFollowDefaultPath", origin);
    Frames(1);
    // Moved after its first frame, the ship keeps the place it was built at as its origin and now
    // has 40 to sail back along z.
    movement->SetPosition({-40, 0, 0});
    Frames(1);
    patrol->StartFollow();
    auto first = follow->path();
    ASSERT_NE(first, nullptr);
    // Two hulks meeting in a V across the way, its point away from the ship.
    Build(R"({ "objects": [
      { "id": "left", "position": [-43.5, 0, -14.5], "rotation": [0, 45, 0],
        "components": [ { "type": "BoxCollider", "size": [10, 3, 1] } ] },
      { "id": "right", "position": [-36.5, 0, -14.5], "rotation": [0, -45, 0],
        "components": [ { "type": "BoxCollider", "size": [10, 3, 1] } ] } ] })");
    int frames = 0;
    while (follow->path() == first && frames++ < 15 * kFramesPerSecond) Frames(1);
    ASSERT_NE(follow->path(), first) << "still pressing on the hulks";
    // Each arm reaches about 3.5 either way from its centre, so they meet near (-40, 0, -18) and
    // open towards the ship at about z -11. A hull caught between them rests near z -15.
    EXPECT_LT(Vector3::Distance(movement->position(), {-40, 0, -15}), 5) << "held in the V";
    EXPECT_TRUE(patrol->isReturning());
    ASSERT_NE(follow->path(), nullptr);
    // The path is new but the goal is not: it still ends at the origin.
    EXPECT_LT(Vector3::Distance(follow->path()->points.back(), origin), 0.01f);
}

TEST_F(PatrolTest, DefaultPatrolWithoutRouteSailsBackToItsOriginAndStops) {
    auto* patrol =
        Sail<WorldUnitBaseAIFollowDefaultPath>("WorldUnitBaseAIFollowDefaultPath", {-20, 0, 0});
    Frames(1);
    patrol->StartFollow();
    EXPECT_FALSE(patrol->isReturning()) << "already at the origin";
    EXPECT_FALSE(follow->IsFollowingPath());

    movement->SetPosition({-20, 0, 30});
    Frames(1);
    patrol->StartFollow();
    EXPECT_TRUE(patrol->isReturning());
    ASSERT_TRUE(follow->IsFollowingPath());
    Seconds(20);
    EXPECT_FALSE(patrol->isReturning());
    EXPECT_FALSE(follow->IsFollowingPath());
    // The path is dropped before the ship has come to rest, and the propulsion does the last
    // stretch by steering to a point.
    EXPECT_TRUE(movement->isPositioningToTarget()) << "steering to the end to stop there";
    EXPECT_LT(Vector3::Distance(movement->position(), {-20, 0, 0}), 3);
    EXPECT_LT(movement->velocity().magnitude(), 1.5f);

    std::optional<Vector3> ended;
    patrol->followEndedEvent.Subscribe([&](Vector3 p) { ended = p; });
    patrol->StopFollow();
    ASSERT_TRUE(ended);
    // With no route to measure against, the event carries the exact origin, even though the hull
    // may lie up to 3 away from it.
    EXPECT_EQ(*ended, Vector3(-20, 0, 0));
}

}  // namespace
}  // namespace ai_test
