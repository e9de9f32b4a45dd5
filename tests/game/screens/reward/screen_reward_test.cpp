// The reward screen over the current screen in the real frame loop: its title, the entries
// that pop in one after another, the continue button last, and the way to the hub.
#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/defs/InventoryEntryInfos.h"
#include "game/screens/reward/ScreenReward.h"
#include "game/screens/reward/ScreenSharedInventoryEntryGridUI.h"
#include "game/screens/reward/ScreenSharedInventoryEntryUI.h"
#include "game/ui/ButtonGenericImageAndText.h"
#include "tests/game/screens/meta_screen_fixture.h"

namespace varnholt {
namespace {

class ScreenRewardTest : public testing::MetaScreenFixture {
protected:
    // Opens the reward screen with two entries, gold first and experience second, which is the
    // order the grid is checked in. This name hides the base's `Open`, so the call below has to be
    // qualified. A null result passes through the cast unchanged.
    ScreenReward* Open(eScreenRewardDisplayType type) {
        // Takes the address of a fixture member, not of a local, so the pointer is still good
        // after this function returns.
        RewardData data(&reward);
        data.Append(InventoryEntryData(InventoryEntryCurrencyInfo("CurrencyGold", 120), 120,
                                       eInventoryEntrySource::ScreenBattleVictory));
        data.Append(InventoryEntryData(InventoryEntryReputationXpInfo(250), 250,
                                       eInventoryEntrySource::ScreenBattleVictory));
        return static_cast<ScreenReward*>(MetaScreenFixture::Open(
            eScreenType::Reward, std::make_shared<ScreenRewardInitialiseData>(type, data)));
    }
    // The entries exist from the start; what appears later is each one's content holder, so that
    // is what is read, in grid order.
    std::vector<bool> Shown(const ScreenReward& screen) const {
        std::vector<bool> shown;
        for (const auto& entry : screen.gridDisplay()->entries())
            shown.push_back(entry->contentHolder()->activeSelf());
        return shown;
    }
    // Counts 30 frames to a second and drops any part of a frame: 0.5 gives 15 frames.
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 30); ++i) loop->RunFrame();
    }

    RewardInfo reward;  // no character hands it over
};

TEST_F(ScreenRewardTest, EntriesPopInOneByOneThenContinueAppearsAndLeadsToTheHub) {
    ScreenReward* screen = Open(eScreenRewardDisplayType::BattleComplete);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->titleText()->text(), "Battle Won!");
    // `reward` names no character, so the portrait stays switched off.
    EXPECT_FALSE(screen->npcImage()->gameObject()->activeSelf());
    EXPECT_EQ(screen->contentHolder()->anchoredPosition(), engine::Vector2(0, 0));
    ASSERT_EQ(screen->gridDisplay()->entries().size(), 2u);
    EXPECT_EQ(screen->gridDisplay()->entries()[0]->value()->text(), "+120");
    EXPECT_EQ(Shown(*screen), (std::vector<bool>{false, false}));
    // Hidden while the entries are still to come, so the player cannot leave before seeing them.
    EXPECT_FALSE(screen->continueButton()->gameObject()->activeSelf());

    Seconds(1.4f);  // the title, then the grid after a second
    EXPECT_EQ(Shown(*screen), (std::vector<bool>{false, false}));
    // Twelve frames after the last look, when nothing was shown yet, both entries are there.
    Seconds(0.4f);
    EXPECT_EQ(Shown(*screen), (std::vector<bool>{true, true}));
    Seconds(0.5f);
    EXPECT_TRUE(screen->continueButton()->gameObject()->activeSelf());
    EXPECT_EQ(screen->continueButton()->text(), "Continue");

    Press(screen->continueButton());
    EXPECT_TRUE(WaitForActive(eScreenType::Hub));
    // The reward screen must be gone altogether, not cached underneath the hub.
    EXPECT_FALSE(App::screen()->IsScreenInHierarchy(eScreenType::Reward));
}

// Opens the same two entries as the test above, so the different title can only come from the
// display type.
TEST_F(ScreenRewardTest, AnyOtherDisplayHasTheDefaultTitle) {
    ScreenReward* screen = Open(eScreenRewardDisplayType::None);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->titleText()->text(), "Rewards!");
}

}  // namespace
}  // namespace varnholt
