#include <gtest/gtest.h>

#include <memory>
#include <optional>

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
    Build(R"({ "objects": [ { "components": [ { "type": "NavMeshRandomPointGenerator" } ] } ] })");
    auto* patrol = Sail<WorldUnitBaseAIFollowRandomPath>("WorldUnitBaseAIFollowRandomPath");
    Frames(1);
    ASSERT_TRUE(follow->IsFollowingPath()) << "the first step plots a path";
    auto first = patrol->pathInfo();
    EXPECT_EQ(follow->path(), first);
    Vector3 end = first->points.back();
    Vector3 onMesh;
    EXPECT_TRUE(mesh->SamplePosition(end, 0.05f, onMesh));

    int frames = 0;
    while (patrol->pathInfo() == first && frames++ < 60 * kFramesPerSecond) Frames(1);
    ASSERT_NE(patrol->pathInfo(), first) << "a new path once the old one is sailed";
    EXPECT_LT(Vector3::Distance(movement->position(), end), 8);

    varnholt::WorldPause::SetPaused(true);
    patrol->StopFollow();
    EXPECT_FALSE(follow->IsFollowingPath());
    EXPECT_FALSE(patrol->TryCalculateNewPath());
    Frames(20);
    EXPECT_FALSE(follow->IsFollowingPath()) << "paused: no path";
    varnholt::WorldPause::SetPaused(false);
    Frames(1);
    EXPECT_TRUE(follow->IsFollowingPath());
}

TEST_F(PatrolTest, DefaultPatrolReturnsToItsRouteAndFollowsItForEver) {
    auto* patrol =
        Sail<WorldUnitBaseAIFollowDefaultPath>("WorldUnitBaseAIFollowDefaultPath", {-30, 0, -30});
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
    EXPECT_EQ(follow->path(), route);
    Seconds(20);
    EXPECT_EQ(follow->path(), route) << "a Loop never ends";
    EXPECT_LT(Vector3::Distance(route->GetClosetPositionOnPath(movement->position()),
                                movement->position()),
              6);

    std::optional<Vector3> ended;
    patrol->followEndedEvent.Subscribe([&](Vector3 p) { ended = p; });
    patrol->StopFollow();
    EXPECT_FALSE(follow->IsFollowingPath());
    ASSERT_TRUE(ended);
    EXPECT_EQ(*ended, route->GetClosetPositionOnPath(movement->position()));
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
    EXPECT_TRUE(movement->isPositioningToTarget()) << "steering to the end to stop there";
    EXPECT_LT(Vector3::Distance(movement->position(), {-20, 0, 0}), 3);
    EXPECT_LT(movement->velocity().magnitude(), 1.5f);

    std::optional<Vector3> ended;
    patrol->followEndedEvent.Subscribe([&](Vector3 p) { ended = p; });
    patrol->StopFollow();
    ASSERT_TRUE(ended);
    EXPECT_EQ(*ended, Vector3(-20, 0, 0));
}

}  // namespace
}  // namespace ai_test
