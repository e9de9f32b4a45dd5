// The automatic player's helm round the islands: sailing by its headings along the active
// navigation mesh, a ship gets from one side of an island to the other without touching it, and
// a fighting course that runs at land turns along the shore.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/nav/nav_mesh.h"
#include "game/setup/AutoSailor.h"

namespace varnholt {
namespace {

constexpr float kIslandRadius = 10;

class AutoSailorRoute : public ::testing::Test {
protected:
    ~AutoSailorRoute() override { engine::NavMesh::SetActive(nullptr); }
    void BuildSea() {
        engine::NavSeaArena sea;
        sea.seaMin = {-50, -50};
        sea.seaMax = {50, 50};
        sea.islands.push_back(engine::NavIsland::Circle({0, 0}, kIslandRadius));
        mesh = engine::NavMesh::Build(sea, {.agentRadius = 2});
        ASSERT_NE(mesh, nullptr);
        engine::NavMesh::SetActive(mesh.get());
    }
    std::unique_ptr<engine::NavMesh> mesh;
    AutoSailor sailor;
};

TEST_F(AutoSailorRoute, SailsRoundAnIslandThatLiesInTheWay) {
    BuildSea();
    const engine::Vector3 target(30, 0, 0);
    engine::Vector3 ship(-30, 0, 0);
    float closest = 1e9f;
    int steps = 0;
    // One world unit a step along the stick's direction, a new heading every step.
    for (; steps < 200 && engine::Vector3::Distance(ship, target) > 1; ++steps) {
        engine::Vector3 heading = sailor.RouteHeading(ship, target);
        ASSERT_NEAR(heading.magnitude(), 1, 1e-4f);
        ASSERT_EQ(heading.y, 0);
        ship += heading;
        closest = std::min(closest, ship.magnitude());
    }
    EXPECT_LE(engine::Vector3::Distance(ship, target), 1) << "reached the far side";
    EXPECT_GT(closest, kIslandRadius) << "never on the island";
    EXPECT_LT(steps, 90) << "round the island, not round the sea";
}

TEST_F(AutoSailorRoute, OpenSeaAndNoMeshSteerStraightOn) {
    const engine::Vector3 from(-30, 0, 20), to(30, 0, 40);
    const engine::Vector3 straight = (to - from).normalized();
    EXPECT_LT(engine::Vector3::Distance(sailor.RouteHeading(from, to), straight), 1e-4f)
        << "no mesh";
    BuildSea();
    EXPECT_LT(engine::Vector3::Distance(sailor.RouteHeading(from, to), straight), 1e-3f)
        << "nothing in the way";
    EXPECT_EQ(sailor.RouteHeading(to, to).sqrMagnitude(), 0) << "already there";
}

TEST_F(AutoSailorRoute, AFightingCourseIntoAnIslandTurnsAlongItsShore) {
    BuildSea();
    const engine::Vector3 course(1, 0, 0);
    engine::Vector3 ship(-16, 0, 0);
    float closest = 1e9f;
    // The gunner keeps asking for the same course, straight at the island's middle.
    for (int step = 0; step < 60; ++step) {
        engine::Vector3 heading = sailor.CourseHeading(ship, course);
        ASSERT_NEAR(heading.magnitude(), 1, 1e-4f);
        ship += heading * 0.5f;
        closest = std::min(closest, ship.magnitude());
    }
    EXPECT_GT(closest, kIslandRadius) << "never on the island";
    EXPECT_GT(std::abs(ship.z), kIslandRadius * 0.5f) << "round its shore, not stuck at it";
}

TEST_F(AutoSailorRoute, AFightingCourseOverOpenSeaOrWithNoMeshIsKept) {
    const engine::Vector3 from(-30, 0, 30), course = engine::Vector3(1, 0, -1).normalized();
    EXPECT_LT(engine::Vector3::Distance(sailor.CourseHeading(from, course), course), 1e-4f)
        << "no mesh";
    BuildSea();
    EXPECT_LT(engine::Vector3::Distance(sailor.CourseHeading(from, course), course), 1e-3f)
        << "open water ahead";
}

}  // namespace
}  // namespace varnholt
