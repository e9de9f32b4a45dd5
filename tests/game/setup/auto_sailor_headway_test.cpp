// The automatic player's headway rule: a target it comes no nearer to is given up for a while,
// a ship held fast turns away, and a fight or a ship making way keeps its target.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/setup/AutoSailorHeadway.h"

namespace varnholt {
namespace {

using engine::Vector3;

constexpr float kDt = 1.0f / 30;
struct Mark : engine::Component {};

struct Course {
    const char* name;
    // The ship's position after t seconds; the target lies at the origin.
    std::function<Vector3(float)> ship;
    bool isFighting;
    float givenUpAfter;  // seconds, or < 0 for never
    float backOffAfter;  // seconds, or < 0 for never
};

// Sails `course` for 20 s and answers when the target was first given up and when the ship
// first turned away (−1 for never).
std::pair<float, float> Sail(const Course& course, AutoSailorHeadway& headway,
                             engine::Component* target) {
    float givenUp = -1, backOff = -1;
    for (int frame = 0; frame < 600; ++frame) {
        float t = frame * kDt;
        Vector3 ship = course.ship(t);
        headway.Watch(ship, headway.IsGivenUp(target) ? nullptr : target, ship.magnitude(),
                      course.isFighting, kDt);
        if (givenUp < 0 && headway.IsGivenUp(target)) givenUp = t;
        if (backOff < 0 && headway.isBackingOff()) backOff = t;
    }
    return {givenUp, backOff};
}

TEST(AutoSailorHeadway, GivesUpOnlyWhatItGetsNoNearerTo) {
    const Course courses[] = {
        {"closing in", [](float t) { return Vector3(200 - 8 * t, 0, 0); }, false, -1, -1},
        {"round and round",
         [](float t) { return Vector3(20 * std::cos(t / 2), 0, 20 * std::sin(t / 2)); }, false,
         AutoSailorHeadway::kNoHeadwayTime, -1},
        {"circling in a fight",
         [](float t) { return Vector3(20 * std::cos(t / 2), 0, 20 * std::sin(t / 2)); }, true, -1,
         -1},
        {"bow on the shore", [](float) { return Vector3(6, 0, 0); }, false,
         AutoSailorHeadway::kHeldTime, AutoSailorHeadway::kHeldTime},
        {"held in a fight", [](float) { return Vector3(6, 0, 0); }, true, -1,
         AutoSailorHeadway::kHeldTime},
    };
    for (const Course& course : courses) {
        engine::World world;
        Mark* target = world.CreateGameObject("Target")->AddComponent<Mark>();
        AutoSailorHeadway headway;
        auto [givenUp, backOff] = Sail(course, headway, target);
        if (course.givenUpAfter < 0)
            EXPECT_LT(givenUp, 0) << course.name;
        else
            EXPECT_NEAR(givenUp, course.givenUpAfter, 0.1f) << course.name;
        if (course.backOffAfter < 0)
            EXPECT_LT(backOff, 0) << course.name;
        else
            EXPECT_NEAR(backOff, course.backOffAfter, 0.1f) << course.name;
    }
}

TEST(AutoSailorHeadway, AGivenUpTargetComesBackAfterItsTimeAndANewBattleForgetsAll) {
    engine::World world;
    Mark* target = world.CreateGameObject("Target")->AddComponent<Mark>();
    AutoSailorHeadway headway;
    const Vector3 still(5, 0, 5);
    auto watch = [&](engine::Component* aim, float seconds) {
        for (int frame = 0; frame < std::lround(seconds / kDt); ++frame)
            headway.Watch(still, aim, still.magnitude(), false, kDt);
    };
    watch(target, AutoSailorHeadway::kHeldTime + 0.1f);
    ASSERT_TRUE(headway.IsGivenUp(target));
    ASSERT_TRUE(headway.isBackingOff());
    watch(nullptr, AutoSailorHeadway::kGiveUpTime - 1);
    EXPECT_TRUE(headway.IsGivenUp(target)) << "left alone for a while";
    watch(nullptr, 1.5f);
    EXPECT_FALSE(headway.IsGivenUp(target)) << "its time is up";
    for (int frame = 0; frame < 300 && !headway.IsGivenUp(target); ++frame) watch(target, kDt);
    ASSERT_TRUE(headway.IsGivenUp(target) && headway.isBackingOff()) << "held fast again";
    headway.Reset();
    EXPECT_FALSE(headway.IsGivenUp(target));
    EXPECT_FALSE(headway.isBackingOff());
}

}  // namespace
}  // namespace varnholt
