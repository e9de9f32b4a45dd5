// The automatic player in the harbour, in the real frame loop with injected touches: at the hub
// the reputation badge leads it to the ladder, where it swipes to the rewards out of view and
// claims every one, back to the hub, then presses the battle button and waits in the room.
#include <algorithm>
#include <string>
#include <vector>

#include "game/defs/InventoryDefs.h"
#include "game/savedata/InventorySaveData.h"
#include "game/savedata/SaveDataController.h"
#include "game/screens/popup/ScreenGenericPopup.h"
#include "game/screens/room/ScreenFindUsers.h"
#include "game/setup/AutoPlayer.h"
#include "tests/game/screens/meta_screen_fixture.h"

namespace varnholt {
namespace {

class AutoHarbourTest : public testing::MetaScreenFixture {
protected:
    // The hub of a player at `reputationLevel` who has claimed nothing.
    void OpenHub(int reputationLevel) {
        App::saveData()->LoadPlayerData();
        App::saveData()->inventory()->reputationLevel = reputationLevel;
        App::screen()->QueueActivation(eScreenType::Hub, {}, nullptr, nullptr, nullptr,
                                       eScreenActivationTransitionType::DeactivateAll);
        ASSERT_TRUE(WaitForActive(eScreenType::Hub));
    }
    // The gold of every "spend: ...; gold -G" line logged.
    int SpentGold() const {
        int sum = 0;
        for (const auto& line : log.lines)
            if (size_t at = line.text.find("autoplay: spend: "); at != std::string::npos)
                if (size_t gold = line.text.find("; gold -", at); gold != std::string::npos)
                    sum += std::stoi(line.text.substr(gold + 8));
        return sum;
    }
    bool RunUntilRoom(int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (dynamic_cast<ScreenFindUsers*>(App::screen()->GetCurrentScreen())) return true;
            loop->RunFrame();
        }
        return false;
    }
};

TEST_F(AutoHarbourTest, ClaimsEveryWaitingRewardThenSetsSailThroughTheRoom) {
    OpenHub(8);
    AutoPlayer player(*world, AutoPlayOptions{1});
    ASSERT_TRUE(RunUntilRoom(4000)) << "the battle button was never pressed";

    std::vector<int32_t> claimed = App::saveData()->inventory()->reputationLevelRewardClaimed;
    std::sort(claimed.begin(), claimed.end());
    EXPECT_EQ(claimed, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(player.harbour().claims(), 8);
    // What the claims paid, less what the shipyard took afterwards.
    EXPECT_EQ(InventoryDefs::GetCurrencyDataAmount(InventoryDefs::kCurrencyGoldId) + SpentGold(),
              100 + 200 + 300 + 400 + 500 + 600 + 700 + 800);
    EXPECT_TRUE(log.Contains("autoplay: claim: reputation level 1; gold +100"));
    EXPECT_TRUE(log.Contains("autoplay: claim: reputation level 8; gold +800"));
    // The ladder opens at level 8; level 1 lies out of view until the strip is swiped.
    EXPECT_TRUE(log.Contains("autoplay: pressing a swipe of the reputation strip"));
    EXPECT_TRUE(log.Contains("autoplay: pressing Back"));
    EXPECT_TRUE(log.Contains("autoplay: pressing the battle button"));
    for (int i = 0; i < 10; ++i) loop->RunFrame();
    EXPECT_TRUE(log.Contains("autoplay: waiting in the room"));
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

TEST_F(AutoHarbourTest, WithoutTheBadgeItGoesStraightToTheRoom) {
    // At level 1 its reward waits, but the badge stays hidden (0 claimed is not below 0), so
    // nothing tells a person to look.
    OpenHub(1);
    AutoPlayer player(*world, AutoPlayOptions{1});
    ASSERT_TRUE(RunUntilRoom(600));
    EXPECT_EQ(player.harbour().claims(), 0);
    EXPECT_TRUE(App::saveData()->inventory()->reputationLevelRewardClaimed.empty());
    EXPECT_FALSE(log.Contains("autoplay: pressing the reputation bar"));
}

TEST_F(AutoHarbourTest, APopupWithNothingToPressEndsTheRunAsAFailure) {
    OpenHub(1);
    auto data = std::make_shared<ScreenGenericPopupInitialiseData>();
    App::screen()->QueueActivation(eScreenType::GenericPopup, std::nullopt, data, nullptr, nullptr,
                                   eScreenActivationTransitionType::CacheCurrent);
    ASSERT_TRUE(WaitForActive(eScreenType::GenericPopup));
    auto* popup = static_cast<ScreenGenericPopup*>(App::screen()->GetCurrentScreen());
    ASSERT_TRUE(popup->actionButtons().empty());
    popup->closeButton()->gameObject()->SetActive(false);

    AutoPlayer player(*world, AutoPlayOptions{.battles = 1});
    std::vector<int> exitCodes;
    player.SetFinishedHandler([&](int exitCode) { exitCodes.push_back(exitCode); });
    for (int i = 0; i < AutoHarbour::kPopupPatienceFrames - 10; ++i) loop->RunFrame();
    EXPECT_TRUE(exitCodes.empty()) << "a popup is given time to come up";
    for (int i = 0; i < 60; ++i) loop->RunFrame();
    EXPECT_EQ(exitCodes, std::vector<int>{1});
    EXPECT_TRUE(player.harbour().hasGivenUp());
    const auto errors = log.Texts(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("autoplay: the popup"), std::string::npos) << errors.front();
    EXPECT_EQ(App::screen()->GetCurrentScreen(), popup);
}

}  // namespace
}  // namespace varnholt
