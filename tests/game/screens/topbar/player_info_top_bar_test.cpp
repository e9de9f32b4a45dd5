// The player's top bar on the hub, in the real frame loop: gold arriving with its coins,
// gold spent counting down, levels climbed one after another, and the claim badge.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/defs/InventoryDefs.h"
#include "game/savedata/InventorySaveData.h"
#include "game/savedata/SaveDataController.h"
#include "game/screens/hub/ScreenHub.h"
#include "game/screens/topbar/PlayerInfoTopBarUI.h"
#include "game/screens/topbar/PlayerInfoTopBarUIGoldCurrency.h"
#include "game/screens/topbar/PlayerInfoTopBarUIMainButton.h"
#include "game/screens/topbar/PlayerInfoTopBarUIReputationLevelBar.h"
#include "game/screens/topbar/PlayerInfoTopBarUIReputationLevelBarNextReward.h"
#include "game/ui/FillBarWithTextUI.h"
#include "game/ui/IconSpewUI.h"
#include "game/ui/NotificationBadgeUI.h"
#include "game/ui/NumberTextUI.h"
#include "tests/game/screens/meta_screen_fixture.h"

namespace varnholt {
namespace {

// Each test changes the player's saved inventory, runs frames, and compares what the bar shows
// with what was saved. The two may differ while an animation is under way, so the number of frames
// run before each check matters.
class PlayerInfoTopBarTest : public testing::MetaScreenFixture {
protected:
    void SetUp() override {
        MetaScreenFixture::SetUp();
        // Player data is loaded before the test body because some tests grant gold before the hub
        // is opened.
        App::saveData()->LoadPlayerData();
    }
    InventorySaveData* inventory() { return App::saveData()->inventory(); }
    // Returns null if the hub never becomes active, so callers assert on the result before using
    // it. The cast below relies on that wait: only then is the current screen known to be a
    // ScreenHub.
    PlayerInfoTopBarUI* OpenHubBar() {
        App::screen()->QueueActivation(eScreenType::Hub, {}, nullptr, nullptr, nullptr,
                                       eScreenActivationTransitionType::DeactivateAll);
        if (!WaitForActive(eScreenType::Hub)) return nullptr;
        auto* hub = static_cast<ScreenHub*>(App::screen()->GetCurrentScreen());
        return hub->playerInfoTopBar();
    }
    // Turns seconds into whole frames at the loop's target rate and drops any fraction; at 30
    // frames a second, 1.5 becomes 45 frames.
    void RunSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * loop->targetFrameRate()); ++i)
            loop->RunFrame();
    }
    // Reads the number on the counter, not the saved amount, which may already be ahead of it.
    static int Gold(PlayerInfoTopBarUI* bar) { return bar->goldCurrency()->amount(); }
};

TEST_F(PlayerInfoTopBarTest, GoldWonWithoutABarArrivesWithItsCoinsOnTheHub) {
    // A starting amount other than zero lets the checks tell the old amount, 40, from both an
    // empty counter and the final 160.
    InventoryDefs::AlterCurrencyAmount(InventoryDefs::kCurrencyGoldId, 40);
    // As the results screen does: mark where the coins start, then grant.
    PlayerInfoTopBarUI::MarkForIconSpew(engine::Vector3(960, 540, 0));
    InventoryDefs::AlterCurrencyAmount(InventoryDefs::kCurrencyGoldId, 120);

    PlayerInfoTopBarUI* bar = OpenHubBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->mainButton()->currentType(), PlayerInfoTopBarUIMainButton::eType::Settings);
    // Opening the hub has used up the mark, so it cannot carry over to a later grant.
    EXPECT_FALSE(PlayerInfoTopBarUIGoldCurrency::isMarkedForIconSpew());
    IconSpewUI* spew = bar->goldCurrency()->iconSpew();
    ASSERT_NE(spew, nullptr);
    // The old amount while the coins fly (each icon reaches the counter after 1.7 s).
    RunSeconds(1.0f);
    EXPECT_EQ(Gold(bar), 40);
    EXPECT_EQ(spew->liveIconCount(), 10u);
    // Brings the total to 2.5 s, past the 1.7 s flight, which leaves time for the counter to
    // finish: 40 + 120 = 160.
    RunSeconds(1.5f);
    EXPECT_EQ(Gold(bar), 160);
    EXPECT_EQ(bar->goldCurrency()->numberText()->text()->text(), "160");
}

TEST_F(PlayerInfoTopBarTest, GoldGainedOnTheHubWaitsForTheCoinsOnlyWhenMarked) {
    InventoryDefs::AlterCurrencyAmount(InventoryDefs::kCurrencyGoldId, 500);
    PlayerInfoTopBarUI* bar = OpenHubBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(Gold(bar), 500);

    // No mark is set here, so the counter moves to 500 + 25 = 525 at once and no icon is created.
    InventoryDefs::AlterCurrencyAmount(InventoryDefs::kCurrencyGoldId, 25);
    RunSeconds(0.6f);
    EXPECT_EQ(Gold(bar), 525);
    EXPECT_EQ(bar->goldCurrency()->iconSpew()->liveIconCount(), 0u);

    PlayerInfoTopBarUI::MarkForIconSpew(engine::Vector3(900, 500, 0));
    // With the mark set, the same kind of grant holds the counter at 525 until the coins land,
    // then takes it to 600.
    InventoryDefs::AlterCurrencyAmount(InventoryDefs::kCurrencyGoldId, 75);
    RunSeconds(1.0f);
    EXPECT_EQ(Gold(bar), 525);
    EXPECT_GT(bar->goldCurrency()->iconSpew()->liveIconCount(), 0u);
    RunSeconds(1.5f);
    EXPECT_EQ(Gold(bar), 600);
}

TEST_F(PlayerInfoTopBarTest, SpendingCountsDownWithoutCoinsEvenWhenMarked) {
    InventoryDefs::AlterCurrencyAmount(InventoryDefs::kCurrencyGoldId, 500);
    PlayerInfoTopBarUI* bar = OpenHubBar();
    ASSERT_NE(bar, nullptr);
    PlayerInfoTopBarUI::MarkForIconSpew(engine::Vector3(900, 500, 0));
    InventoryDefs::AlterCurrencyAmount(InventoryDefs::kCurrencyGoldId, -200);
    loop->RunFrame();
    // One frame in, the amount must lie strictly between 500 and 300: the countdown starts at once
    // but does not jump to its end.
    const int during = Gold(bar);
    EXPECT_LT(during, 500);
    EXPECT_GT(during, 300);
    RunSeconds(0.6f);
    EXPECT_EQ(Gold(bar), 300);
    EXPECT_EQ(bar->goldCurrency()->iconSpew()->liveIconCount(), 0u);
}

TEST_F(PlayerInfoTopBarTest, TwoLevelUpsFillTheBarOncePerLevelAndSettleOnTheRest) {
    PlayerInfoTopBarUI* bar = OpenHubBar();
    ASSERT_NE(bar, nullptr);
    PlayerInfoTopBarUIReputationLevelBar* rep = bar->reputationLevelBar();
    ASSERT_NE(rep, nullptr);
    EXPECT_EQ(rep->levelText()->text(), "1");
    const int xp2 = InventoryDefs::GetReputationLevelInfo(2)->xpRequired;
    const int xp3 = InventoryDefs::GetReputationLevelInfo(3)->xpRequired;
    const int xp4 = InventoryDefs::GetReputationLevelInfo(4)->xpRequired;
    // The requirements are per level, not running totals: xp2 pays for level 2, xp3 for level 3,
    // and 50 is left towards level 4.
    InventoryDefs::ApplyReputationXp(xp2 + xp3 + 50);
    ASSERT_EQ(inventory()->reputationLevel, 3);

    // Per frame: the level shown and how full the bar is.
    std::vector<std::string> levels;
    // Runs parallel to levels: entry i is the highest fill seen while levels[i] was on the label.
    std::vector<float> fullestPerLevel;
    // Long enough for a burst left marked by an earlier grant to land first.
    for (int i = 0; i < 6 * loop->targetFrameRate(); ++i) {
        loop->RunFrame();
        const std::string& level = rep->levelText()->text();
        // A new entry starts whenever the label changes, so a skipped level or a step backwards
        // would also show up in the comparison below.
        if (levels.empty() || levels.back() != level) {
            levels.push_back(level);
            fullestPerLevel.push_back(0);
        }
        fullestPerLevel.back() = std::max(fullestPerLevel.back(), rep->fillBar()->fillAmount());
    }
    EXPECT_EQ(levels, (std::vector<std::string>{"1", "2", "3"}));
    ASSERT_EQ(fullestPerLevel.size(), 3u);
    // Filled (to within the last frame's step) before each step up.
    EXPECT_GT(fullestPerLevel[0], 0.95f);
    EXPECT_GT(fullestPerLevel[1], 0.95f);
    // The rest is measured against the cost of the next level, so the divisor is xp4 and not xp3.
    EXPECT_FLOAT_EQ(rep->fillBar()->fillAmount(), 50.0f / xp4);
    EXPECT_EQ(rep->fillBar()->text()->text(), "50 / " + std::to_string(xp4));
    EXPECT_EQ(rep->displayedLevel(), 3);
    EXPECT_EQ(rep->displayedXp(), 50);
}

TEST_F(PlayerInfoTopBarTest, TheBadgeShowsWhileFewerRewardsAreClaimedThanLevelsPassed) {
    struct Case {
        std::vector<int32_t> claimed;
        bool shown;
    };
    PlayerInfoTopBarUI* bar = OpenHubBar();
    ASSERT_NE(bar, nullptr);
    NotificationBadgeUI* badge = bar->reputationLevelBar()->notificationBadge();
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->isDisplayed());
    // At level 4 three levels have been passed. Two claims are fewer than three, so the badge
    // shows; three are not, so it hides. At level 1 nothing has been passed, which is why it
    // starts hidden.
    for (const Case& c : {Case{{1, 2}, true}, Case{{1, 2, 3}, false}}) {
        inventory()->reputationLevel = 4;
        inventory()->reputationLevelRewardClaimed = c.claimed;
        // The inventory fields were written directly, so the bar is set up again to take them in.
        bar->reputationLevelBar()->SetUp(false);
        EXPECT_EQ(badge->isDisplayed(), c.shown) << c.claimed.size() << " claimed";
    }
}

TEST_F(PlayerInfoTopBarTest, AtTheTopLevelTheBarIsFullAndNoNextRewardShows) {
    // Taken from the level table, so the test follows the table if levels are added; it relies on
    // the last entry being the highest.
    const int top = InventoryDefs::reputationLevels().back();
    PlayerInfoTopBarUI* bar = OpenHubBar();
    ASSERT_NE(bar, nullptr);
    PlayerInfoTopBarUIReputationLevelBar* rep = bar->reputationLevelBar();
    // Checked at the starting level first, so that the inactive object at the end is a real
    // change.
    EXPECT_TRUE(rep->nextReward()->gameObject()->activeSelf());
    EXPECT_NE(rep->nextReward()->icon()->sprite(), nullptr);

    inventory()->reputationLevel = top;
    rep->SetUp(false);
    EXPECT_EQ(rep->fillBar()->text()->text(), "MAX");
    EXPECT_FLOAT_EQ(rep->fillBar()->fillAmount(), 1.0f);
    EXPECT_FALSE(rep->nextReward()->gameObject()->activeSelf());
}

}  // namespace
}  // namespace varnholt
