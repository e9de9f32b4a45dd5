/*
 * Checks plotted paths at three levels: stepping and nearest-place queries on a bare path, a sloop
 * steered along one through the frame loop, and the component that builds one from authored data.
 * The bare queries need no world, while the rest take their world, ship and follower from the
 * movement fixture. Paths reach the follower as shared pointers to const, so comparing pointers
 * tells whether a path was replaced. Routing to a position also needs a globally active navigation
 * mesh, which its test sets and clears again.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/nav/nav_mesh.h"
#include "game/world/movement/PlottedPathInfo.h"
#include "game/world/movement/WorldPath.h"
#include "movement_fixture.h"

namespace movement_test {
namespace {

using varnholt::eLoopType;
using varnholt::PlottedPathInfo;

// Corners 0 to 3 run round a square of side 10. The side from 3 back to 0 is not stored as a
// point; it exists only through the loop type.
PlottedPathInfo Square(eLoopType loop) {
    return PlottedPathInfo({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, loop);
}

TEST(PlottedPathInfo, NextPointAtTheEndsOfEachLoopType) {
    struct Row {
        eLoopType loop;
        int index, direction;
        bool more;
        int next, directionAfter;
    } rows[] = {
        {eLoopType::None, 1, 1, true, 2, 1},      {eLoopType::None, 3, 1, false, 3, 1},
        {eLoopType::None, 0, -1, false, 0, -1},   {eLoopType::Loop, 3, 1, true, 0, 1},
        {eLoopType::Loop, 0, -1, true, 3, -1},    {eLoopType::PingPong, 3, 1, true, 2, -1},
        {eLoopType::PingPong, 0, -1, true, 1, 1}, {eLoopType::PingPong, 1, -1, true, 0, -1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << int(r.loop) << " from " << r.index);
        PlottedPathInfo path = Square(r.loop);
        // -7 is no valid index, so the rows without a further point also prove that next is
        // written when the call returns false. The direction goes in and comes out: PingPong at 3
        // heading +1 gives 2 and -1.
        int next = -7, direction = r.direction;
        EXPECT_EQ(path.GetNextPointIndex(r.index, next, direction), r.more);
        EXPECT_EQ(next, r.next);
        EXPECT_EQ(direction, r.directionAfter);
    }
}

TEST(PlottedPathInfo, SegmentsAndNearestPlaces) {
    EXPECT_EQ(Square(eLoopType::Loop).segmentCount(), 4);
    EXPECT_EQ(Square(eLoopType::PingPong).segmentCount(), 3);
    // A single point has no side to follow.
    EXPECT_FALSE(PlottedPathInfo({{1, 0, 1}}, eLoopType::None).IsPathValid());

    // Near the closing side (3 → 0), which only a Loop has.
    Vector3 p{-2, 0, 6};
    EXPECT_EQ(Square(eLoopType::Loop).GetClosetPositionOnPath(p), Vector3(0, 0, 6));
    // Without the closing side the nearest place is corner 3, about 4.5 away; corner 0 is about
    // 6.3 away.
    EXPECT_EQ(Square(eLoopType::None).GetClosetPositionOnPath(p), Vector3(0, 0, 10));
    int a = -1, b = -1;
    Square(eLoopType::Loop).GetClosetSegmentOnPath(p, a, b);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 0);
    // A tie between the first two sides at their shared corner keeps the earlier one.
    Square(eLoopType::None).GetClosetSegmentOnPath({12, 0, -2}, a, b);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

TEST_F(MovementTest, NonePathFollowedToItsEndSettlesOnTheLastPoint) {
    auto path = std::make_shared<const PlottedPathInfo>(
        PlottedPathInfo({{0, 0, 0}, {0, 0, 20}, {15, 0, 30}}, eLoopType::None));
    follow->SetPath(path);
    EXPECT_TRUE(follow->IsFollowingPath());
    // The drive is already at full speed before any frame has run.
    EXPECT_FLOAT_EQ(movement->targetPropulsionSpeed(), 10);
    EXPECT_FALSE(follow->IsTargetingEndOfPath());
    int frames = 0;
    // The cap of 20 s turns a missed end into a failure instead of an endless loop; the path is
    // only about 38 units long.
    while (!follow->IsTargetingEndOfPath() && frames < 20 * kFramesPerSecond) {
        Frames(1);
        ++frames;
    }
    EXPECT_TRUE(follow->IsTargetingEndOfPath());
    EXPECT_EQ(follow->targetPosition(), Vector3(15, 0, 30));
    // The flag speaks of the steering target, which runs up to 5 ahead of the hull, so the ship
    // itself may still be short of the point.
    EXPECT_LT(Vector3::Distance(movement->position(), {15, 0, 30}), 8) << "it sailed the path";
    follow->SetPath(nullptr);
    EXPECT_FALSE(follow->IsFollowingPath());
    EXPECT_FLOAT_EQ(movement->targetPropulsionSpeed(), 2) << "no path: cruise";
}

TEST_F(MovementTest, LoopNeverEndsAndPingPongTurnsAtBothEnds) {
    struct Row {
        eLoopType loop;
        bool pingPong;
    } rows[] = {{eLoopType::Loop, false}, {eLoopType::PingPong, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(int(r.loop));
        // Both rows sail the same ship, so each has to start again from the origin, bow north.
        movement->SetPosition({0, 0, 0});
        movement->SetRotation(Quaternion::identity());
        // Three sides of 30, closed by a fourth for Loop. At up to 10 units per second, 40 s allow
        // about 400 units: enough for a lap of 120, or for the 90 out and 90 back that show both
        // turns.
        std::vector<Vector3> line = {{0, 0, 0}, {0, 0, 30}, {30, 0, 30}, {30, 0, 0}};
        follow->SetPath(std::make_shared<const PlottedPathInfo>(line, r.loop));
        int reversals = 0, lastDirection = follow->pathDirection(), wraps = 0;
        int lastIndex = follow->targetPointIndex();
        for (int i = 0; i < 40 * kFramesPerSecond; ++i) {
            Frames(1);
            if (!r.pingPong) ASSERT_FALSE(follow->IsTargetingEndOfPath());
            reversals += follow->pathDirection() != lastDirection;
            // A wrap is the target stepping from the last point, 3, straight to 0, compared frame
            // by frame.
            wraps += lastIndex == 3 && follow->targetPointIndex() == 0;
            lastDirection = follow->pathDirection();
            lastIndex = follow->targetPointIndex();
        }
        if (r.pingPong) {
            EXPECT_GE(reversals, 2);
        } else {
            EXPECT_EQ(reversals, 0);
            EXPECT_GE(wraps, 1) << "round the loop and on";
        }
    }
}

TEST_F(MovementTest, UnreachableDestinationLeavesThePathUnchanged) {
    engine::NavSeaArena sea;
    sea.seaMin = {-60, -60};
    sea.seaMax = {60, 60};
    // The island spans x from 20 to 40, right across the straight line from the ship at the origin
    // to the second destination.
    sea.islands.push_back(engine::NavIsland::Circle({30, 0}, 10));
    auto mesh = engine::NavMesh::Build(sea);
    ASSERT_TRUE(mesh);
    engine::NavMesh::SetActive(mesh.get());
    auto patrol = std::make_shared<const PlottedPathInfo>(Square(eLoopType::Loop));
    follow->SetPath(patrol);

    EXPECT_FALSE(follow->SetPathToPosition({30, 0, 0})) << "the island's heart";
    // The same pointer, not merely an equal path: a failed search must leave the patrol in place.
    EXPECT_EQ(follow->path(), patrol);

    EXPECT_TRUE(follow->SetPathToPosition({50, 0, 0}));
    ASSERT_NE(follow->path(), patrol);
    EXPECT_EQ(follow->path()->loopType, eLoopType::None);
    // A straight route would have two points, so a third means a detour.
    EXPECT_GE(follow->path()->pointCount(), 3) << "round the island";
    EXPECT_EQ(follow->path()->points.back(), Vector3(50, 0, 0));
    // The mesh belongs to this test and is registered by raw pointer, so it must be withdrawn
    // before it is destroyed.
    engine::NavMesh::SetActive(nullptr);
}

TEST_F(MovementTest, WorldPathKeepsItsPointsWhereAuthoredAndGeneratesItsRing) {
    engine::GameObject* authored = Build(R"({ "objects": [ { "position": [5, 0, 5],
        "components": [ { "type": "WorldPath",
            "path": { "points": [[0, 0, 0], [0, 0, 10]], "loopType": "PingPong" } } ] } ] })");
    auto* path = authored->GetComponent<varnholt::WorldPath>();
    // The object itself moves to the origin while its points take over its offset: (0, 0, 10) plus
    // (5, 0, 5) is (5, 0, 15).
    EXPECT_EQ(authored->transform().position(), Vector3::zero());
    EXPECT_EQ(path->GetPointPosition(1), Vector3(5, 0, 15));
    EXPECT_EQ(path->path()->loopType, eLoopType::PingPong);
    EXPECT_EQ(path->GetClosestPositionOnPath({9, 0, 8}), Vector3(5, 0, 8));

    engine::GameObject* ring = Build(R"({ "objects": [ { "position": [0, 0, 40],
        "components": [ { "type": "WorldPath", "generateShape": true,
            "generatePathShapePoints": 4, "generatePathShapeRadius": 6 } ] } ] })");
    const PlottedPathInfo& shape = *ring->GetComponent<varnholt::WorldPath>()->path();
    EXPECT_EQ(shape.loopType, eLoopType::Loop);
    ASSERT_EQ(shape.pointCount(), 4);
    // The ring starts due north of its centre, at 40 + 6 = 46, and goes on clockwise; four points
    // lie 90° apart, so the next is due east.
    EXPECT_EQ(shape.points[0], Vector3(0, 0, 46));
    EXPECT_EQ(shape.points[1], Vector3(6, 0, 40));
}

}  // namespace
}  // namespace movement_test
