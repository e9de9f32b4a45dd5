// The automatic player's headway rule: a target it comes no nearer to is given up for a while,
// a ship held fast turns away, and a fight or a ship making way keeps its target; and in a
// battle, treasure lying where no ship can reach it does not hold the player's ship at the
// shore.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/app/MathEx.h"
#include "game/defs/InfoAssets.h"
#include "game/defs/ItemInfo.h"
#include "game/setup/AutoSailorHeadway.h"
#include "game/world/items/ScreenWorldItemController.h"
#include "game/world/items/WorldItem.h"
#include "game/world/movement/WorldUnitBaseMovement.h"
#include "game/world/units/ScreenWorldUnitController.h"
#include "game/world/units/WorldUnitBase.h"
#include "game/world/units/WorldUnitUser.h"
#include "tests/support/headless_battle.h"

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

// Treasure in the middle of the cove's crag (a round island of radius 10) is out of reach: the
// nearest water is further from it than its gathering range. The player's ship, put near the
// crag and headed for it, sails to the shore, gives the treasure up and sails on.
TEST(AutoSailorHeadway, TreasureOnAnIslandDoesNotHoldTheShipAtItsShore) {
    const Vector3 crag(-58, 0, -46);
    test::HeadlessBattle battle({.users = 1, .autoplay = true});
    ASSERT_TRUE(battle.RunUntilPlaying());
    ScreenWorldUnitController* units = battle.screen()->unitController();
    WorldUnitUser* player = units->playerUnit();
    ASSERT_NE(player, nullptr);
    auto* movement = player->Base()->GetComponent<WorldUnitBaseMovement>();
    movement->SetPosition(crag + Vector3(22, 0, 0));
    movement->SetRotation(engine::Quaternion::Euler(0, -90, 0));
    WorldItem* item = battle.screen()->itemController()->CreateItem(
        InfoAssets::Get<ItemInfo>("ItemChestItemInfo"), crag, {});
    ASSERT_NE(item, nullptr);
    float closest = 1e9f, longestHeld = 0, held = 0;
    Vector3 heldAt = player->position();
    for (int frame = 0; frame < 30 * 30 && units->playerUnit() == player; ++frame) {
        battle.RunFrames(1);
        Vector3 at = player->position();
        closest = std::min(closest, MathEx::HorizontalDistance(at, crag));
        if (MathEx::HorizontalDistance(at, heldAt) > 1) {
            heldAt = at;
            held = 0;
        }
        longestHeld = std::max(longestHeld, held += kDt);
    }
    ASSERT_EQ(units->playerUnit(), player) << "afloat all along";
    EXPECT_LT(closest, 16) << "it made for the treasure, up to the shore";
    EXPECT_LT(longestHeld, AutoSailorHeadway::kHeldTime + AutoSailorHeadway::kBackOffTime + 1)
        << "not held at the shore";
    EXPECT_GT(MathEx::HorizontalDistance(player->position(), crag), 25) << "and sailed on";
}

}  // namespace
}  // namespace varnholt
