// The hub over the first start's policy screen, in the real frame loop: its landmass from the
// hub record, its buildings' locks and popups, and the battle button.
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/defs/InventoryDefs.h"
#include "game/defs/InventoryEntryInfos.h"
#include "game/defs/RewardInfo.h"
#include "game/defs/UnitInfos.h"
#include "game/savedata/BattleSaveData.h"
#include "game/savedata/HubSaveData.h"
#include "game/savedata/InventorySaveData.h"
#include "game/savedata/SaveDataController.h"
#include "game/screens/hub/ScreenHub.h"
#include "game/screens/hub/ScreenHubCustomDressable.h"
#include "game/screens/hub/ScreenHubCustomLandmass.h"
#include "game/screens/hub/ScreenHubSelectable.h"
#include "game/screens/hub/ScreenHubUIBattleButton.h"
#include "game/screens/hub/ScreenHubUISelectable.h"
#include "game/screens/hub/ScreenHubUISelectableLock.h"
#include "game/screens/popup/ScreenGenericPopup.h"
#include "game/screens/shipyard/ScreenShipyard.h"
#include "game/screens/shipyard/ScreenShipyardStatCell.h"
#include "game/screens/shipyard/ScreenShipyardStatsPanel.h"
#include "game/ui/ButtonGenericEmpty.h"
#include "game/ui/NotificationBadgeUI.h"
#include "game/world/BattleInfo.h"
#include "tests/game/screens/meta_screen_fixture.h"

namespace varnholt {
namespace {

// Drives the hub through the running application: a test opens it, changes the player's records or
// presses a button by touch, runs frames, and reads the result back from the hub or the screen
// that followed. The helpers wait for a screen to be active and taking input before it is used.
// Changes to the records show up by different routes, some at once, some after an explicit refresh
// and some on returning to the hub, and the tests differ in which route they exercise. Pointers
// into the hub are fetched again where a test goes on using it after visiting the shipyard.
class ScreenHubTest : public testing::MetaScreenFixture {
protected:
    // In place of the policy screen, with the player's records read as the loading chain
    // reads them before it shows the hub.
    ScreenHub* OpenHub() {
        // Comes before the activation, so the hub is built from the loaded records.
        App::saveData()->LoadPlayerData();
        App::screen()->QueueActivation(eScreenType::Hub, {}, nullptr, nullptr, nullptr,
                                       eScreenActivationTransitionType::DeactivateAll);
        if (!WaitForActive(eScreenType::Hub)) return nullptr;
        // The policy screen must be gone, not cached underneath. A mismatch is reported but the
        // hub is still returned, so the test continues.
        EXPECT_EQ(App::screen()->screens().size(), 1u);
        return static_cast<ScreenHub*>(App::screen()->GetCurrentScreen());
    }
    static ScreenHubSelectable* Building(ScreenHub* hub, eWorldPortSelectableType type) {
        // Gives the first building of the type, or null when there is none; callers assert on the
        // result before using it.
        for (const auto& s : hub->selectables())
            if (s && s->type() == type) return s.get();
        return nullptr;
    }
    static std::vector<std::string> SlotNames(ScreenHub* hub, eHubDressingType type) {
        std::vector<std::string> names;
        // One entry per slot, in the landmass's own order and with repeats kept, so a test can see
        // both how many slots there are and what fills them.
        for (ScreenHubCustomDressable* slot : hub->landmass()->dressables())
            if (slot->type() == type) names.push_back(slot->assetName());
        return names;
    }
    std::string PopupTitleAfterPressing(ScreenHubSelectable* building) {
        // Once its label has grown in.
        for (int i = 0; i < 30; ++i) loop->RunFrame();
        Press(building->ui()->button());
        // An empty title matches none of the expected ones, so a popup that fails to open also
        // fails the caller's comparison.
        if (!WaitForActive(eScreenType::GenericPopup)) return "";
        // The labels shrink away while the popup covers the hub.
        EXPECT_FLOAT_EQ(building->ui()->transform().localScale().x, 0.0f);
        auto* popup = static_cast<ScreenGenericPopup*>(App::screen()->GetCurrentScreen());
        std::string title = popup->titleText()->text();
        // The first action button closes the popup; the hub has to be back in charge before the
        // helper returns, so it can be called twice in a row.
        Press(popup->actionButtons()[0].get());
        EXPECT_TRUE(WaitForActive(eScreenType::Hub));
        // And grow back once it has gone.
        for (int i = 0; i < 30; ++i) loop->RunFrame();
        EXPECT_FLOAT_EQ(building->ui()->transform().localScale().x, 1.0f);
        return title;
    }
};

TEST_F(ScreenHubTest, AFreshRecordLoadsTheDefaultLandmassWithItsOwnTrees) {
    ScreenHub* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->landmassAssetName(), "LandmassDefault");
    ASSERT_NE(hub->landmass(), nullptr);
    std::vector<std::string> trees = SlotNames(hub, eHubDressingType::Tree);
    // An empty list would let the loop below pass without checking a single tree.
    ASSERT_FALSE(trees.empty());
    for (const std::string& name : trees)
        EXPECT_EQ(name, "PortDressingLandmassDefaultTreeDefaultPrefab");
    // Comparing whole lists also fixes the count: exactly one dock slot, filled with the default
    // dock.
    EXPECT_EQ(SlotNames(hub, eHubDressingType::Dock),
              std::vector<std::string>{"PortDressingDockDefaultPrefab"});
    EXPECT_EQ(hub->selectables().size(), 5u);
    // Labels grow in while the hub takes input.
    for (int i = 0; i < 30; ++i) loop->RunFrame();
    for (const auto& s : hub->selectables()) {
        ASSERT_NE(s->ui(), nullptr);
        EXPECT_FLOAT_EQ(s->ui()->transform().localScale().x, 1.0f);
    }
    // Checked at the end, so errors logged while the hub opened and its labels grew count too.
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

TEST_F(ScreenHubTest, SwitchingTheTreeReplacesOnlyTreesAndTheLandmassReloadsEverything) {
    ScreenHub* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    // Kept to compare identity later: the same pointer after a refresh means that the landmass was
    // not rebuilt.
    ScreenHubCustomLandmass* first = hub->landmass();
    engine::GameObject* dock = nullptr;
    for (ScreenHubCustomDressable* slot : first->dressables())
        if (slot->type() == eHubDressingType::Dock) dock = slot->assetObj();
    ASSERT_NE(dock, nullptr);
    // The saved id is just the last part of the name. With the default landmass, "TreeCube"
    // becomes PortDressingLandmassDefaultTreeCubePrefab.
    App::saveData()->hub()->SetDressingId(eHubDressingType::Tree, "TreeCube");
    hub->RefreshPort();
    EXPECT_EQ(hub->landmass(), first);
    for (const std::string& name : SlotNames(hub, eHubDressingType::Tree))
        EXPECT_EQ(name, "PortDressingLandmassDefaultTreeCubePrefab");
    // The same object, not merely the same name, shows that changing the tree left the dock alone.
    for (ScreenHubCustomDressable* slot : first->dressables())
        if (slot->type() == eHubDressingType::Dock) EXPECT_EQ(slot->assetObj(), dock);

    App::saveData()->hub()->SetDressingId(eHubDressingType::Landmass, "LandmassYinYang");
    hub->RefreshPort();
    loop->RunFrame();
    EXPECT_EQ(hub->landmassAssetName(), "LandmassYinYang");
    ASSERT_NE(hub->landmass(), nullptr);
    // The old pointer is compared but not followed, because the landmass it pointed to has been
    // replaced.
    EXPECT_NE(hub->landmass(), first);
    // The tree choice outlives the change of landmass: TreeCube is still in the record, and the
    // new landmass supplies its own version of it.
    for (const std::string& name : SlotNames(hub, eHubDressingType::Tree))
        EXPECT_EQ(name, "PortDressingLandmassYinYangTreeCubePrefab");
    EXPECT_EQ(hub->selectables().size(), 5u);
}

TEST_F(ScreenHubTest, ALockedBuildingAsksForReputationThenComesSoon) {
    ScreenHub* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    ScreenHubSelectable* tavern = Building(hub, eWorldPortSelectableType::Tavern);
    ASSERT_NE(tavern, nullptr);
    ASSERT_FALSE(tavern->isUnlocked());
    // Read from the building itself, so the test stays valid if the required level changes. For a
    // level of 8 it would try 7 and then 8.
    const int level = tavern->reputationDisplayLevel();
    App::saveData()->inventory()->reputationLevel = level - 1;
    EXPECT_EQ(PopupTitleAfterPressing(tavern), "Locked");
    // Reaching the level changes the message although the unlock tag has not been acquired, so
    // level and tag are separate conditions.
    App::saveData()->inventory()->reputationLevel = level;
    EXPECT_EQ(PopupTitleAfterPressing(tavern), "Coming Soon");
}

TEST_F(ScreenHubTest, AcquiringTheTagSwapsTheModelAndHidesTheLockAtOnce) {
    ScreenHub* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    ScreenHubSelectable* tavern = Building(hub, eWorldPortSelectableType::Tavern);
    ASSERT_NE(tavern, nullptr);
    // The locked state is established first, so the opposite values further down prove a change
    // and not just a default.
    EXPECT_FALSE(tavern->modelObj()->activeSelf());
    EXPECT_TRUE(tavern->lockedModelObj()->activeSelf());
    EXPECT_TRUE(tavern->ui()->lock()->gameObject()->activeSelf());
    // No refresh and no frame follows, so the models and the lock must have been switched by the
    // time this call returns.
    InventoryDefs::AcquireUnlockTag(tavern->unlockTag());
    EXPECT_TRUE(tavern->isUnlocked());
    EXPECT_TRUE(tavern->modelObj()->activeSelf());
    EXPECT_FALSE(tavern->lockedModelObj()->activeSelf());
    EXPECT_FALSE(tavern->ui()->lock()->gameObject()->activeSelf());
}

TEST_F(ScreenHubTest, TheBattleButtonAdvertisesExperienceAndHidesWithoutIt) {
    ScreenHub* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    ScreenHubUIBattleButton* button = hub->battleButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "Set Sail!");
    // Holds gold and experience together, to show that the button picks out the experience: the
    // title reads +250 and leaves out the 50 gold.
    RewardInfo reward;
    reward.inventoryEntryInfos.push_back(
        std::make_unique<InventoryEntryCurrencyInfo>(InventoryDefs::kCurrencyGoldId, 50));
    reward.inventoryEntryInfos.push_back(std::make_unique<InventoryEntryReputationXpInfo>(250));
    button->SetNextReward(&reward);
    EXPECT_TRUE(button->gameObject()->activeSelf());
    EXPECT_EQ(button->title()->text(), "<sprite name=IconReputation> +250");
    // Removes the experience, which was added last, and leaves the gold. The reward is then handed
    // over again so that the button looks at its changed contents.
    reward.inventoryEntryInfos.pop_back();
    button->SetNextReward(&reward);
    EXPECT_FALSE(button->gameObject()->activeSelf());
}

TEST_F(ScreenHubTest, TheBattleButtonSailsIntoTheNextBattleThroughTheRoom) {
    ScreenHub* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    ASSERT_NE(hub->nextBattleInfo(), nullptr);
    // Copied into a string of its own, because the hub is gone by the time the id is used again.
    const std::string battleId = hub->nextBattleInfo()->id();
    Press(hub->battleButton());
    ASSERT_TRUE(WaitForActive(eScreenType::FindUsers));
    EXPECT_FALSE(App::screen()->IsScreenInHierarchy(eScreenType::Hub));
    // Opening the room does not count as a start: the battle has no record yet, and gets one with
    // a start count of 1 once the battle screen is up.
    EXPECT_EQ(App::saveData()->battle()->GetBattleData(battleId), nullptr);
    // The room fills on its own. A new captain's next battle is the first lesson, which opens
    // under its cut-scene with input off.
    ASSERT_TRUE(WaitForActive(eScreenType::WorldPlunder, 1800, /*withInput=*/false));
    EXPECT_FALSE(App::screen()->IsScreenInHierarchy(eScreenType::Hub));
    EXPECT_EQ(App::saveData()->battle()->GetBattleData(battleId)->startCount, 1);
}

TEST_F(ScreenHubTest, TheShipyardBadgeShowsExactlyWhileSomethingIsAffordableAndUnlocked) {
    ScreenHub* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    ScreenHubSelectable* shipyard = Building(hub, eWorldPortSelectableType::Shipyard);
    ASSERT_NE(shipyard, nullptr);
    ASSERT_TRUE(shipyard->isUnlocked());
    NotificationBadgeUI* badge = shipyard->ui()->notificationBadge();
    ASSERT_NE(badge, nullptr);
    struct Step {
        // No gold first and then far more than enough, so the badge is seen both hidden and shown
        // by the same loop.
        int gold;
        bool affordable;
    } steps[] = {{0, false}, {1000000, true}};
    for (const Step& step : steps) {
        // The call takes a change, not a total, so the current amount is subtracted: going from 0
        // to 1000000 adds 1000000, and reaching 0 removes whatever is held.
        InventoryDefs::AlterCurrencyAmount(
            InventoryDefs::kCurrencyGoldId,
            step.gold - InventoryDefs::GetCurrencyDataAmount(InventoryDefs::kCurrencyGoldId));
        // Ties the gold amount to the rule the badge follows. If prices or starting units changed,
        // the test would stop here and not blame the badge.
        ASSERT_EQ(InventoryDefs::IsAnyAvailableUnitPurchaseOrUpgradeAffordable(), step.affordable);
        shipyard->Refresh();
        EXPECT_EQ(badge->isDisplayed(), step.affordable) << step.gold;
    }
    // A locked building never notifies.
    shipyard->ui()->Refresh(false, true);
    // The 1000000 gold of the last step is still there, so it is the locked state passed in that
    // hides the badge, not a lack of funds.
    EXPECT_FALSE(badge->isDisplayed());
}

TEST_F(ScreenHubTest, TheShipyardOpensOnTheEquippedShipAndBackReturnsToTheHub) {
    ScreenHub* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    ScreenHubSelectable* shipyard = Building(hub, eWorldPortSelectableType::Shipyard);
    ASSERT_NE(shipyard, nullptr);
    // The ship is added to the owned units before it is made current, and both happen before the
    // shipyard opens and chooses what to show.
    App::saveData()->inventory()->units.emplace_back("ShipCutter");
    App::saveData()->inventory()->currentUnitId = "ShipCutter";
    // Gives the label time to grow to full size, so that the touch lands on a button that is
    // really there.
    for (int i = 0; i < 30; ++i) loop->RunFrame();
    Press(shipyard->ui()->button());
    ASSERT_TRUE(WaitForActive(eScreenType::Shipyard));
    auto* screen = static_cast<ScreenShipyard*>(App::screen()->GetCurrentScreen());
    ASSERT_NE(screen->currentUnitInfo(), nullptr);
    EXPECT_EQ(screen->currentUnitInfo()->id(), "ShipCutter");
    Press(screen->backButton());
    EXPECT_TRUE(WaitForActive(eScreenType::Hub));
    // Going back must remove the shipyard from the hierarchy, not leave it waiting beneath the
    // hub.
    EXPECT_FALSE(App::screen()->IsScreenInHierarchy(eScreenType::Shipyard));
}

TEST_F(ScreenHubTest, SpendingTheLastAffordableUpgradeInTheShipyardClearsTheBadge) {
    ScreenHub* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    // Only the sloop's first Health level (60 gold) is within reach.
    InventoryDefs::AlterCurrencyAmount(
        InventoryDefs::kCurrencyGoldId,
        60 - InventoryDefs::GetCurrencyDataAmount(InventoryDefs::kCurrencyGoldId));
    ScreenHubSelectable* shipyard = Building(hub, eWorldPortSelectableType::Shipyard);
    ASSERT_NE(shipyard, nullptr);
    // The gold was changed behind the open hub, so the building is refreshed by hand to bring up
    // the badge that the rest of the test expects to lose.
    shipyard->Refresh();
    ASSERT_TRUE(shipyard->ui()->notificationBadge()->isDisplayed());
    for (int i = 0; i < 30; ++i) loop->RunFrame();
    Press(shipyard->ui()->button());
    ASSERT_TRUE(WaitForActive(eScreenType::Shipyard));
    auto* screen = static_cast<ScreenShipyard*>(App::screen()->GetCurrentScreen());
    Press(screen->statsPanel()->GetCell(eUnitPlayerStatType::Health)->levelUpButton());
    // Level 2 proves that the purchase went through. It cost the whole 60 gold, so nothing is left
    // for another upgrade.
    ASSERT_EQ(InventoryDefs::GetUnitStatLevel("ShipSloop", eUnitPlayerStatType::Health), 2);
    Press(screen->backButton());
    ASSERT_TRUE(WaitForActive(eScreenType::Hub));
    // The hub and its building are looked up again, since the earlier pointers date from before
    // the visit to the shipyard.
    hub = static_cast<ScreenHub*>(App::screen()->GetCurrentScreen());
    shipyard = Building(hub, eWorldPortSelectableType::Shipyard);
    ASSERT_NE(shipyard, nullptr);
    // No refresh is called this time: returning to the hub must by itself bring the badge up to
    // date.
    EXPECT_FALSE(shipyard->ui()->notificationBadge()->isDisplayed());
}

}  // namespace
}  // namespace varnholt
