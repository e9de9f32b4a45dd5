// The reputation ladder, reached from the hub's top bar in the real frame loop: the strip opened
// at the player's level, claiming with the coins flying to the gold, and where each kind of
// reward leads.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/defs/InventoryDefs.h"
#include "game/defs/InventoryEntryInfos.h"
#include "game/defs/UnlockTagInfo.h"
#include "game/savedata/InventorySaveData.h"
#include "game/savedata/SaveDataController.h"
#include "game/screens/hub/ScreenHub.h"
#include "game/screens/reputation/ScreenReputationLevel.h"
#include "game/screens/reputation/ScreenReputationLevelUIBarSegment.h"
#include "game/screens/reputation/ScreenReputationLevelUIBarSegmentReward.h"
#include "game/screens/topbar/PlayerInfoTopBarUI.h"
#include "game/screens/topbar/PlayerInfoTopBarUIGoldCurrency.h"
#include "game/screens/topbar/PlayerInfoTopBarUIMainButton.h"
#include "game/screens/topbar/PlayerInfoTopBarUIReputationLevelBar.h"
#include "game/ui/ButtonGenericImageAndText.h"
#include "game/ui/IconSpewUI.h"
#include "tests/game/screens/meta_screen_fixture.h"

namespace varnholt {
namespace {

class ScreenReputationLevelTest : public testing::MetaScreenFixture {
protected:
    InventorySaveData* inventory() { return App::saveData()->inventory(); }
    // Through the hub, by tapping its reputation bar.
    ScreenReputationLevel* OpenFromHub(int reputationLevel) {
        App::saveData()->LoadPlayerData();
        inventory()->reputationLevel = reputationLevel;
        App::screen()->QueueActivation(eScreenType::Hub, {}, nullptr, nullptr, nullptr,
                                       eScreenActivationTransitionType::DeactivateAll);
        if (!WaitForActive(eScreenType::Hub)) return nullptr;
        auto* hub = static_cast<ScreenHub*>(App::screen()->GetCurrentScreen());
        if (!hub->playerInfoTopBar()) return nullptr;
        Press(hub->playerInfoTopBar()->reputationLevelBar()->button());
        if (!WaitForActive(eScreenType::ReputationLevel)) return nullptr;
        return static_cast<ScreenReputationLevel*>(App::screen()->GetCurrentScreen());
    }
    // The segment's centre, across from the strip's centre.
    static float OffsetInView(ScreenReputationLevel* screen, int level) {
        engine::ui::RectTransform* rect = screen->GetSegment(level)->rectTransform();
        engine::ui::RectTransform* view = screen->scrollRect()->viewport();
        return rect->LocalToCanvas(rect->rect().center()).x -
               view->LocalToCanvas(view->rect().center()).x;
    }
    // Claims the level's reward by pressing its button; answers the screen then on top.
    eScreenType Claim(ScreenReputationLevel* screen, int level) {
        Press(screen->GetSegment(level)->reward()->claimButton());
        for (int i = 0; i < 120; ++i) loop->RunFrame();
        ScreenBase* top = App::screen()->GetCurrentScreen();
        return top ? top->screenType() : eScreenType::None;
    }
    // Level 5 is made to reward an unlock tag (the shipped ladder rewards none, since claiming
    // would not grant it); the tag's type is switched for the case.
    void ExpectUnlockClaimLeadsTo(eUnlockTagType type, eScreenType leadsTo) {
        const int level = 5;
        InventoryEntryInfoList& entries =
            const_cast<ReputationLevelInfo*>(InventoryDefs::GetReputationLevelInfo(level))
                ->rewardInfo.inventoryEntryInfos;
        InventoryEntryInfoList shipped = std::move(entries);
        entries.clear();
        entries.push_back(std::make_unique<InventoryEntryUnlockTagInfo>("UnlockTagTavern"));
        struct Restore {
            InventoryEntryInfoList& entries;
            InventoryEntryInfoList& shipped;
            ~Restore() { entries = std::move(shipped); }
        } restore{entries, shipped};
        const auto* first = entries.front().get();
        ASSERT_EQ(first->GetEntryType(), eInventoryEntryType::UnlockTag);
        auto* tag = const_cast<UnlockTagInfo*>(InventoryDefs::GetUnlockTagInfo(
            static_cast<const InventoryEntryUnlockTagInfo*>(first)->tagId));
        ASSERT_NE(tag, nullptr);
        const eUnlockTagType authored = tag->type;
        tag->type = type;
        ScreenReputationLevel* screen = OpenFromHub(level);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(Claim(screen, level), leadsTo);
        // Claimed, though claiming a tag grants nothing by itself.
        EXPECT_EQ(inventory()->reputationLevelRewardClaimed, std::vector<int32_t>{level});
        EXPECT_FALSE(InventoryDefs::IsUnlockTagAcquired(tag->id));
        tag->type = authored;
    }
};

TEST_F(ScreenReputationLevelTest, TheHubsBarOpensTheLadderWithABackButtonAndNoBar) {
    ScreenReputationLevel* screen = OpenFromHub(3);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->titleText()->text(), "Reputation");
    ASSERT_NE(screen->playerInfoTopBar(), nullptr);
    EXPECT_EQ(screen->playerInfoTopBar()->mainButton()->currentType(),
              PlayerInfoTopBarUIMainButton::eType::Back);
    EXPECT_FALSE(screen->playerInfoTopBar()->reputationLevelBar()->gameObject()->activeSelf());
    const std::vector<int32_t>& levels = InventoryDefs::reputationLevels();
    ASSERT_EQ(screen->segmentCount(), levels.size());
    // The strip's children run from the top level down.
    engine::Transform& content = screen->content()->transform();
    ASSERT_EQ(static_cast<size_t>(content.childCount()), levels.size());
    EXPECT_EQ(content.GetChild(0)->gameObject()->GetComponent<ScreenReputationLevelUIBarSegment>(),
              screen->GetSegment(levels.back()));
    EXPECT_EQ(content.GetChild(static_cast<int>(levels.size()) - 1)
                  ->gameObject()
                  ->GetComponent<ScreenReputationLevelUIBarSegment>(),
              screen->GetSegment(levels.front()));
    // Reached levels wait to be claimed; the next one shows how far the player is.
    EXPECT_TRUE(screen->GetSegment(3)->reward()->claimButton()->gameObject()->activeSelf());
    EXPECT_FALSE(screen->GetSegment(4)->reward()->claimButton()->gameObject()->activeSelf());
    EXPECT_FALSE(screen->GetSegment(4)->reward()->tickImage()->gameObject()->activeSelf());
    EXPECT_FALSE(screen->GetSegment(5)->barFillImage()->gameObject()->activeSelf());
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());

    // Back takes the player to the hub.
    Press(screen->playerInfoTopBar()->mainButton());
    EXPECT_TRUE(WaitForActive(eScreenType::Hub));
}

TEST_F(ScreenReputationLevelTest, TheStripOpensOnTheSegmentAtTheLevelsIndexButNeverTheFirst) {
    ScreenReputationLevel* screen = OpenFromHub(10);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->scrollRect()->horizontal);
    // Index 9 holds level 10: centred in the view.
    EXPECT_NEAR(OffsetInView(screen, 10), 0.0f, 1.0f);
}

TEST_F(ScreenReputationLevelTest, ClaimingGoldFliesItToTheCounterAndTicksTheReward) {
    ScreenReputationLevel* screen = OpenFromHub(3);
    ASSERT_NE(screen, nullptr);
    PlayerInfoTopBarUIGoldCurrency* gold = screen->playerInfoTopBar()->goldCurrency();
    ASSERT_EQ(gold->amount(), 0);
    const int held = InventoryDefs::GetCurrencyDataAmount(InventoryDefs::kCurrencyGoldId);
    ScreenReputationLevelUIBarSegmentReward* reward = screen->GetSegment(2)->reward();
    Press(reward->claimButton());
    EXPECT_EQ(inventory()->reputationLevelRewardClaimed, std::vector<int32_t>{2});
    const int granted = InventoryDefs::GetCurrencyDataAmount(InventoryDefs::kCurrencyGoldId) - held;
    EXPECT_EQ(granted, 200);
    EXPECT_FALSE(reward->claimButton()->gameObject()->activeSelf());
    EXPECT_TRUE(reward->tickImage()->gameObject()->activeSelf());
    // The coins are on their way; the counter waits for them.
    EXPECT_GT(gold->iconSpew()->liveIconCount(), 0u);
    EXPECT_EQ(gold->amount(), 0);
    for (int i = 0; i < 150; ++i) loop->RunFrame();
    EXPECT_EQ(gold->amount(), 200);
    EXPECT_EQ(App::screen()->GetCurrentScreen(), screen);
}

TEST_F(ScreenReputationLevelTest, ABuildingUnlockLeadsBackToTheHub) {
    ExpectUnlockClaimLeadsTo(eUnlockTagType::Building, eScreenType::Hub);
}

TEST_F(ScreenReputationLevelTest, AnyOtherUnlockShowsTheConfirmationPopupOverTheLadder) {
    ExpectUnlockClaimLeadsTo(eUnlockTagType::None, eScreenType::GenericPopup);
    EXPECT_TRUE(App::screen()->IsScreenInHierarchy(eScreenType::ReputationLevel));
}

}  // namespace
}  // namespace varnholt
