// No ship ever lies inside land: the check itself on a ship put onto an island, and six
// captains under the automatic player with the arena's NPCs, through the real frame loop over a
// few seeds.
#include <gtest/gtest.h>

#include "game/setup/AgroundCheck.h"
#include "game/world/movement/WorldUnitBaseMovement.h"
#include "game/world/units/ScreenWorldUnitController.h"
#include "game/world/units/WorldUnitBase.h"
#include "game/world/units/WorldUnitUser.h"
#include "tests/support/headless_battle.h"
#include "tests/support/log_capture.h"

namespace varnholt {
namespace {

// The middle of the arena's twin island.
constexpr engine::Vector3 kOnTheTwinIsland(-52, 0, 42);

int InsideLandLines(const test::LogCapture& log) {
    int lines = 0;
    for (const auto& line : log.lines) lines += line.text.find("inside land") != std::string::npos;
    return lines;
}

TEST(AgroundCheck, FindsAShipPutOntoAnIslandAndLogsItOnce) {
    test::LogCapture log;
    test::HeadlessBattle battle({.users = 2});
    ASSERT_TRUE(battle.RunUntilPlaying());
    ScreenWorldUnitController* units = battle.screen()->unitController();
    ASSERT_NE(units->playerUnit(), nullptr);
    AgroundCheck check;
    check.Check(units);
    EXPECT_TRUE(AgroundCheck::FindAground(*units).empty()) << "the spawn points lie at sea";
    auto* movement = units->playerUnit()->Base()->GetComponent<WorldUnitBaseMovement>();
    ASSERT_NE(movement, nullptr);
    movement->SetPosition(kOnTheTwinIsland);
    battle.RunFrames(1);
    std::vector<WorldUnit*> aground = AgroundCheck::FindAground(*units);
    ASSERT_EQ(aground.size(), 1u);
    EXPECT_EQ(aground[0], units->playerUnit());
    check.Check(units);
    check.Check(units);
    EXPECT_EQ(check.agroundCount(), 1);
    EXPECT_EQ(InsideLandLines(log), 1);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
}

class AgroundCheckBattle : public ::testing::TestWithParam<uint64_t> {};

TEST_P(AgroundCheckBattle, NoShipEverLiesInsideLand) {
    test::LogCapture log;
    test::HeadlessBattle battle({.users = 6, .seed = GetParam(), .autoplay = true});
    ASSERT_TRUE(battle.RunUntilPlaying());
    ScreenWorldUnitController* units = battle.screen()->unitController();
    size_t mostShips = 0;
    // A minute of play.
    for (int frame = 0; frame < 1800; ++frame) {
        battle.RunFrames(1);
        mostShips = std::max(mostShips, units->userUnits().size() + units->npcUnits().size());
        std::vector<WorldUnit*> aground = AgroundCheck::FindAground(*units);
        ASSERT_TRUE(aground.empty()) << aground[0]->gameObject()->name() << " in frame " << frame;
    }
    EXPECT_GE(mostShips, 12u) << "six captains and the NPCs";
    EXPECT_EQ(InsideLandLines(log), 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, AgroundCheckBattle, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace varnholt
