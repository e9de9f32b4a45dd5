// The shipyard over the first start's policy screen, in the real frame loop: browsing with the
// arrows, buying through the inventory rules and equipping, levelling the ship and its stats,
// the special tab, and every refusal explained by its popup.
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/defs/InventoryDefs.h"
#include "game/defs/UnitDefs.h"
#include "game/defs/UnitInfos.h"
#include "game/platform/analytics/AnalyticsClient.h"
#include "game/platform/analytics/AnalyticsController.h"
#include "game/savedata/InventorySaveData.h"
#include "game/savedata/SaveDataController.h"
#include "game/screens/popup/ScreenGenericPopup.h"
#include "game/screens/shipyard/ScreenShipyard.h"
#include "game/screens/shipyard/ScreenShipyardLevel.h"
#include "game/screens/shipyard/ScreenShipyardSpecialPanel.h"
#include "game/screens/shipyard/ScreenShipyardStatCell.h"
#include "game/screens/shipyard/ScreenShipyardStatsPanel.h"
#include "game/screens/shipyard/ScreenShipyardSwitchPanel.h"
#include "game/screens/topbar/PlayerInfoTopBarUI.h"
#include "game/screens/topbar/PlayerInfoTopBarUIGoldCurrency.h"
#include "game/ui/UnitUIRenderer.h"
#include "tests/game/screens/meta_screen_fixture.h"
#include "tests/support/temp_path.h"

namespace varnholt {
namespace {

// Drives the shipyard screen by pressing its buttons and compares three things after each step:
// what the screen shows, what the inventory holds and, in some tests, what reached the save file
// or the analytics outbox. A test first arranges the inventory directly, then calls OpenOn, which
// opens the screen on one ship and fills the panel pointers that Level, Cell and the purchase
// helper rely on. PopupAfterPressing handles refusals by pressing, reading the popup and closing
// it again. A derived fixture runs the same screen over an edited copy of the content folder.
class ScreenShipyardTest : public testing::MetaScreenFixture {
protected:
    // The player's records as the loading chain reads them before the hub.
    void SetUp() override {
        // The base goes first, because the save data controller is reached through the App that it
        // sets up.
        MetaScreenFixture::SetUp();
        App::saveData()->LoadPlayerData();
    }
    ScreenShipyard* OpenOn(const std::string& unitId) {
        // The starting ship travels to the screen in its initialise data, so the screen comes up
        // on that ship without any arrow press.
        auto data = std::make_shared<ScreenShipyardInitialiseData>();
        data->startUnitId = unitId;
        auto* screen = static_cast<ScreenShipyard*>(Open(eScreenType::Shipyard, data));
        if (screen) {
            // Kept in members so that the helpers below can reach the panels. They belong to the
            // screen and are set anew by each OpenOn.
            panel = screen->switchPanel();
            stats = screen->statsPanel();
        }
        return panel && stats && screen->specialPanel() ? screen : nullptr;
    }
    // The player owns the ship at the level, sails it, and holds the gold.
    static void Own(const std::string& unitId, int level, int gold) {
        // A ship is added only when it is missing, so there is no duplicate entry and the level
        // can be written to its data on the next line. Stat levels are left as they were. All of
        // this skips the purchase rules and spends nothing.
        if (!InventoryDefs::IsUnitPurchased(unitId)) Inventory()->units.emplace_back(unitId);
        InventoryDefs::GetUnitData(unitId)->level = level;
        Inventory()->currentUnitId = unitId;
        SetGold(gold);
    }
    static InventorySaveData* Inventory() { return App::saveData()->inventory(); }
    static int Gold() {
        return InventoryDefs::GetCurrencyDataAmount(InventoryDefs::kCurrencyGoldId);
    }
    static void SetGold(int amount) {
        // The inventory call takes a difference, not a total. Going from 2,499 to 3,000 passes
        // 501, and a lower target passes a negative amount.
        InventoryDefs::AlterCurrencyAmount(InventoryDefs::kCurrencyGoldId, amount - Gold());
    }
    // Looks at the whole hierarchy, so a button that is itself active but sits under a hidden
    // parent counts as not shown. Null counts as not shown too.
    static bool Shown(engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    struct PopupTexts {
        std::string title, description;
    };
    // Presses the button and reads the popup it opens; `whileOpen` runs before it is closed
    // again, and the shipyard is back on top after.
    PopupTexts PopupAfterPressing(engine::Component* button,
                                  const std::function<void()>& whileOpen = {}) {
        Press(button);
        // Without a popup the texts come back empty, so the caller's comparison with the expected
        // title fails rather than the cast below going wrong.
        if (!WaitForActive(eScreenType::GenericPopup)) return {};
        auto* popup = static_cast<ScreenGenericPopup*>(App::screen()->GetCurrentScreen());
        // The texts are copied now, because the popup is closed before they are returned.
        PopupTexts texts{popup->titleText()->text(), popup->descriptionText()->text()};
        if (whileOpen) whileOpen();
        // The first action button is the one that closes the popup, so the popup must have at
        // least one.
        Press(popup->actionButtons()[0].get());
        EXPECT_TRUE(WaitForActive(eScreenType::Shipyard));
        return texts;
    }
    std::string PopupTitleAfterPurchase() {
        return PopupAfterPressing(panel->purchaseButton()).title;
    }
    ScreenShipyardLevel* Level() const { return stats->level(); }
    ScreenShipyardStatCell* Cell(eUnitPlayerStatType statType) const {
        return stats->GetCell(statType);
    }
    std::vector<std::string> SentUnitIds(const std::string& eventName) {
        // Reads the events back from the outbox file in the order they were written. A record
        // without a ship id gives an empty string, which keeps its place in the list and makes a
        // comparison fail.
        RecordOutbox& outbox = App::analytics()->analyticsClient()->outbox();
        std::vector<std::string> ids;
        for (const auto& record :
             RecordOutbox::ReadRecords(outbox.path(), RecordOutbox::kDefaultMaxBytes))
            if (record.value("name", "") == eventName)
                ids.push_back(record["properties"].value("Unit Id", ""));
        return ids;
    }

    ScreenShipyardSwitchPanel* panel = nullptr;
    ScreenShipyardStatsPanel* stats = nullptr;
};

TEST_F(ScreenShipyardTest, ArrowsWalkTheShipsInOrderAndHideAtEitherEnd) {
    ScreenShipyard* shipyard = OpenOn("ShipSloop");
    ASSERT_NE(shipyard, nullptr);
    const auto& units = UnitDefs::user().unitInfos();
    ASSERT_EQ(units.size(), 5u);
    std::vector<std::string> expectedSent;
    // With five ships, index 0 has no left arrow and index 4 no right arrow. The loop therefore
    // checks five ships but presses right only four times.
    for (size_t i = 0; i < units.size(); ++i) {
        ASSERT_EQ(shipyard->currentUnitInfo(), units[i].get());
        EXPECT_EQ(panel->arrowLeftObj()->activeSelf(), i > 0) << i;
        EXPECT_EQ(panel->arrowRightObj()->activeSelf(), i + 1 < units.size()) << i;
        ASSERT_NE(panel->unitUIRenderer(), nullptr);
        EXPECT_EQ(panel->unitUIRenderer()->gameObject()->name(), units[i]->id() + "UIRenderer");
        EXPECT_EQ(panel->unitRenderImage()->texture(), panel->unitUIRenderer()->renderTexture());
        // On the last ship the right arrow is hidden, and units[i + 1] would lie past the end.
        if (i + 1 < units.size()) {
            Press(panel->arrowRightObj()->GetComponent<ButtonGenericImage>());
            expectedSent.push_back(units[i + 1]->id());
        }
    }
    Press(panel->arrowLeftObj()->GetComponent<ButtonGenericImage>());
    // The walk ended at index 4, so one step left lands on index 3. That makes five expected
    // events, four to the right and one to the left.
    expectedSent.push_back(units[3]->id());
    EXPECT_EQ(shipyard->currentUnitInfo(), units[3].get());
    // Only the shown ship's renderer is out, and its ship turns, lit by its own light.
    EXPECT_EQ(world->FindObjectsOfType<UnitUIRenderer>(true).size(), 1u);
    UnitUIRenderer* renderer = panel->unitUIRenderer();
    EXPECT_EQ(renderer->unitRotationSpeed(), ScreenShipyardSwitchPanel::kUnitRotationSpeed);
    ASSERT_NE(renderer->renderCamera(), nullptr);
    EXPECT_NE(renderer->renderCamera()->light(), nullptr);
    ASSERT_NE(renderer->renderTexture(), nullptr);
    // Taken before the ten frames so that the later angle can be compared with it. The check asks
    // only that the model has turned, not by how much.
    const float yaw = renderer->modelTransform()->eulerAngles().y;
    for (int i = 0; i < 10; ++i) loop->RunFrame();
    EXPECT_NE(renderer->modelTransform()->eulerAngles().y, yaw);
    // The ship the screen opened on is not in the list, since it was not reached by an arrow.
    // Steps to the left are sent under this same event name.
    EXPECT_EQ(SentUnitIds("Shipyard Select Next Unit"), expectedSent);
}

TEST_F(ScreenShipyardTest, AFreeShipIsBoughtAndEquippedAtOnce) {
    // The list is replaced, so the sloop is certainly not owned. The current ship is changed with
    // it, because it should be one the player owns.
    Inventory()->units = {InventoryUnitData("ShipCutter")};
    Inventory()->currentUnitId = "ShipCutter";
    // Remembered because a free purchase has to leave the gold exactly as it was.
    const int gold = Gold();
    ScreenShipyard* shipyard = OpenOn("ShipSloop");
    ASSERT_NE(shipyard, nullptr);
    EXPECT_EQ(shipyard->currentUnitInventoryStatus(), eUnitUserAvailabilityStatus::Purchasable);
    EXPECT_TRUE(Shown(panel->purchaseButton()));
    EXPECT_FALSE(Shown(panel->equipButton()));
    EXPECT_EQ(panel->purchaseButton()->text(), "Free");

    Press(panel->purchaseButton());
    // One press both buys and equips: the status goes from Purchasable straight to Selected
    // without passing through Selectable.
    EXPECT_EQ(shipyard->currentUnitInventoryStatus(), eUnitUserAvailabilityStatus::Selected);
    EXPECT_EQ(Inventory()->currentUnitId, "ShipSloop");
    EXPECT_TRUE(InventoryDefs::IsUnitPurchased("ShipSloop"));
    EXPECT_EQ(InventoryDefs::GetUnitLevel("ShipSloop"), 1);
    EXPECT_EQ(Gold(), gold);
    EXPECT_FALSE(Shown(panel->purchaseButton()));
    ASSERT_TRUE(Shown(panel->equipButton()));
    EXPECT_EQ(panel->equipButton()->text(), "Equipped");
    EXPECT_FALSE(panel->equipButton()->isActive());
}

TEST_F(ScreenShipyardTest, BuyingSpendsTheGoldAndMarksTheRecordButTooLittleGoldOnlyExplains) {
    // Reputation 3 is what this ship needs to be unlocked, and 2,499 is one gold short of its
    // price, so gold is the one thing missing.
    Inventory()->reputationLevel = 3;
    SetGold(2499);
    ScreenShipyard* shipyard = OpenOn("ShipCutter");
    ASSERT_NE(shipyard, nullptr);
    ASSERT_EQ(shipyard->currentUnitInventoryStatus(), eUnitUserAvailabilityStatus::Purchasable);
    EXPECT_EQ(panel->purchaseButton()->text(), "2,500 <sprite name=IconCurrencyGold>");

    EXPECT_EQ(PopupTitleAfterPurchase(), "Not Enough Gold");
    EXPECT_EQ(Gold(), 2499);
    EXPECT_FALSE(InventoryDefs::IsUnitPurchased("ShipCutter"));
    EXPECT_EQ(shipyard->currentUnitInfo()->id(), "ShipCutter") << "the same ship after the popup";

    SetGold(3000);
    // Puts the state from before the purchase on disk. The load at the end then finds the new ship
    // in the file only if the purchase itself was written.
    Inventory()->Save(InventorySaveData::kFileName);
    Press(panel->purchaseButton());
    // 3,000 held minus the price of 2,500.
    EXPECT_EQ(Gold(), 500);
    EXPECT_TRUE(InventoryDefs::IsUnitPurchased("ShipCutter"));
    EXPECT_EQ(Inventory()->currentUnitId, "ShipCutter");
    EXPECT_EQ(panel->equipButton()->text(), "Equipped");
    // Marked records are written at the end of the frame.
    std::unique_ptr<InventorySaveData> saved;
    // Loaded into a separate object, so the record in memory cannot satisfy the check.
    ASSERT_EQ(SaveData::Load(InventorySaveData::kFileName, saved), eSaveDataLoadState::Loaded);
    EXPECT_EQ(saved->currentUnitId, "ShipCutter") << "the purchase reached the file";
}

TEST_F(ScreenShipyardTest, ALockedShipNamesItsReputationAndRefusesToSell) {
    // Reputation 1 is below the required 3, while the gold is far more than the price, so the
    // refusal can come only from the reputation.
    Inventory()->reputationLevel = 1;
    SetGold(100000);
    ScreenShipyard* shipyard = OpenOn("ShipCutter");
    ASSERT_NE(shipyard, nullptr);
    ASSERT_EQ(shipyard->currentUnitInventoryStatus(), eUnitUserAvailabilityStatus::Locked);
    ASSERT_TRUE(Shown(panel->lockedRequirement()));
    EXPECT_EQ(panel->lockedRequirement()->text()->text(),
              "Unlocks at <sprite name=IconReputation> 3");
    // An inactive button still takes presses: the one below reaches it and opens the popup that
    // explains the refusal.
    EXPECT_FALSE(panel->purchaseButton()->isActive());
    EXPECT_EQ(panel->purchaseButton()->text(), "2,500 <sprite name=IconCurrencyGoldDeactive>");
    EXPECT_EQ(PopupTitleAfterPurchase(), "Ship Locked");
    EXPECT_FALSE(InventoryDefs::IsUnitPurchased("ShipCutter"));
    EXPECT_EQ(Gold(), 100000);
}

TEST_F(ScreenShipyardTest, EquippingAnOwnedShipSelectsItAndBackLeaves) {
    // Added to the list but not made current, which is the difference between Selectable and
    // Selected.
    Inventory()->units.emplace_back("ShipCutter");
    ScreenShipyard* shipyard = OpenOn("ShipCutter");
    ASSERT_NE(shipyard, nullptr);
    ASSERT_EQ(shipyard->currentUnitInventoryStatus(), eUnitUserAvailabilityStatus::Selectable);
    EXPECT_EQ(panel->equipButton()->text(), "Equip");
    EXPECT_TRUE(panel->equipButton()->isActive());
    Press(panel->equipButton());
    EXPECT_EQ(Inventory()->currentUnitId, "ShipCutter");
    EXPECT_EQ(shipyard->currentUnitInventoryStatus(), eUnitUserAvailabilityStatus::Selected);
    EXPECT_EQ(panel->equipButton()->text(), "Equipped");

    // The top bar's back button leaves for the hub.
    Press(shipyard->backButton());
    // The hub was never opened in this test and the policy screen lies below, so reaching the hub
    // shows that the button leads there by itself rather than just closing the shipyard.
    EXPECT_TRUE(WaitForActive(eScreenType::Hub));
    EXPECT_FALSE(App::screen()->IsScreenInHierarchy(eScreenType::Shipyard));
}

TEST_F(ScreenShipyardTest, AShipBoughtJustNowIsAtLevelOneInItsSelectedLook) {
    Inventory()->reputationLevel = 3;
    // Exactly the price, so the purchase leaves 0 gold and the rows can be seen to react to it.
    SetGold(2500);
    ScreenShipyard* shipyard = OpenOn("ShipCutter");
    ASSERT_NE(shipyard, nullptr);
    // Before the purchase its rows say it must be bought first.
    EXPECT_EQ(Level()->levelAvailabilityStatus(),
              eUnitUserLevelAvailabilityStatus::UnitNotAcquired);
    EXPECT_FALSE(Level()->levelUpButton()->isActive());
    EXPECT_EQ(Cell(eUnitPlayerStatType::Health)->levelAvailabilityStatus(),
              eUnitStatUserAvailabilityStatus::UnitNotAcquired);

    Press(panel->purchaseButton());
    ASSERT_EQ(shipyard->currentUnitInventoryStatus(), eUnitUserAvailabilityStatus::Selected);
    EXPECT_EQ(Level()->unitNameText()->text(), "Sea Hawk Cutter");
    EXPECT_EQ(Level()->unitLevelText()->text(), "Lv. <size=60>1");
    EXPECT_FALSE(panel->equipButton()->isActive());
    EXPECT_EQ(panel->equipButton()->text(), "Equipped");
    EXPECT_EQ(Gold(), 0);
    // The rows show the new ship's next steps at once: level 2 wants reputation 4, the first
    // Health level 120 gold that the player no longer has.
    EXPECT_EQ(Level()->levelAvailabilityStatus(),
              eUnitUserLevelAvailabilityStatus::ReputationLevelLocked);
    EXPECT_EQ(Level()->levelUpButton()->text(),
              "<sprite name=IconPadlock> <sprite name=IconReputation> 4");
    ScreenShipyardStatCell* health = Cell(eUnitPlayerStatType::Health);
    // Lack of gold keeps the button active and its price visible, whereas a locked or unbought
    // ship turns it inactive. The status has to be read along with the look.
    EXPECT_EQ(health->levelAvailabilityStatus(), eUnitStatUserAvailabilityStatus::NotAffordable);
    EXPECT_TRUE(health->levelUpButton()->isActive());
    EXPECT_EQ(health->levelUpButton()->text(),
              "<sprite name=IconUpArrow> 120 <sprite name=IconCurrencyGold>");
    // The value at Health level 1, before any upgrade.
    EXPECT_EQ(health->valueText()->text(), "140");
}

TEST_F(ScreenShipyardTest, LevellingTheShipAndAStatSpendsThroughTheInventoryAndRedrawsEveryRow) {
    Inventory()->reputationLevel = 2;
    // Gold for both upgrades: Movement costs 80 and the ship level 250, so 1,000 goes to 920 and
    // then to 670.
    Own("ShipSloop", 1, 1000);
    ScreenShipyard* shipyard = OpenOn("ShipSloop");
    ASSERT_NE(shipyard, nullptr);
    ASSERT_EQ(Level()->levelAvailabilityStatus(), eUnitUserLevelAvailabilityStatus::Purchasable);
    EXPECT_EQ(Level()->levelUpButton()->text(),
              "<sprite name=IconUpArrow> 250 <sprite name=IconCurrencyGold>");
    // Movement level 3 needs ship level 2: locked until the ship levels.
    ScreenShipyardStatCell* movement = Cell(eUnitPlayerStatType::Movement);
    Press(movement->levelUpButton());
    // One press takes the stat from level 1 to 2. The row then describes the step to level 3,
    // which is why it turns locked although this press succeeded.
    EXPECT_EQ(InventoryDefs::GetUnitStatLevel("ShipSloop", eUnitPlayerStatType::Movement), 2);
    EXPECT_EQ(Gold(), 920);
    EXPECT_EQ(movement->valueText()->text(), "11");
    EXPECT_EQ(movement->levelAvailabilityStatus(),
              eUnitStatUserAvailabilityStatus::UnitLevelLocked);
    EXPECT_FALSE(movement->levelUpButton()->isActive());
    EXPECT_EQ(movement->levelUpButton()->text(), "<sprite name=IconPadlock> Ship Lv.2");

    // The file now holds ship level 1, so the level 2 read from it at the end must have been
    // written by the press that follows.
    Inventory()->Save(InventorySaveData::kFileName);
    Press(Level()->levelUpButton());
    EXPECT_EQ(InventoryDefs::GetUnitLevel("ShipSloop"), 2);
    EXPECT_EQ(Gold(), 670);
    EXPECT_EQ(Level()->unitLevelText()->text(), "Lv. <size=60>2");
    // The cell fetched before the level-up is still the one on screen, and it has changed from
    // UnitLevelLocked without being pressed.
    EXPECT_EQ(movement->levelAvailabilityStatus(), eUnitStatUserAvailabilityStatus::Purchasable)
        << "the stat row follows the new ship level";
    EXPECT_EQ(SentUnitIds("Acquired Unit Level"), std::vector<std::string>{"ShipSloop"});
    EXPECT_EQ(SentUnitIds("Acquired Unit Stat"), std::vector<std::string>{"ShipSloop"});
    // The top bar counts the gold down to what is held.
    PlayerInfoTopBarUIGoldCurrency* gold = shipyard->playerInfoTopBar()->goldCurrency();
    ASSERT_NE(gold, nullptr);
    // The shown amount changes over several frames. The loop stops as soon as it matches and gives
    // up after 60 frames, where the check below then fails.
    for (int i = 0; i < 60 && gold->amount() != 670; ++i) loop->RunFrame();
    EXPECT_EQ(gold->amount(), 670);
    std::unique_ptr<InventorySaveData> saved;
    ASSERT_EQ(SaveData::Load(InventorySaveData::kFileName, saved), eSaveDataLoadState::Loaded);
    ASSERT_NE(saved->GetUnitData("ShipSloop"), nullptr);
    EXPECT_EQ(saved->GetUnitData("ShipSloop")->level, 2) << "the level reached the file";
}

TEST_F(ScreenShipyardTest, LevelUpWhileNotAffordableExplainsAndTheScreenIsRedrawnAfter) {
    Inventory()->reputationLevel = 5;
    // Reputation 5 is enough for the last ship level, so with 100 gold the price is what stands in
    // the way.
    Own("ShipSloop", 4, 100);
    ScreenShipyard* shipyard = OpenOn("ShipSloop");
    ASSERT_NE(shipyard, nullptr);
    ASSERT_EQ(Level()->levelAvailabilityStatus(), eUnitUserLevelAvailabilityStatus::NotAffordable);
    EXPECT_TRUE(Level()->levelUpButton()->isActive());
    // The level is changed behind the screen's back while the popup covers it. Since no button of
    // the shipyard is pressed afterwards, the MaxLevel status below can come only from the redraw
    // on return.
    const PopupTexts popup = PopupAfterPressing(Level()->levelUpButton(), [] {
        // Reached elsewhere while the popup is up: the screen shows it once the popup closes.
        InventoryDefs::GetUnitData("ShipSloop")->level = 5;
    });
    EXPECT_EQ(popup.title, "Not Enough Gold");
    EXPECT_EQ(popup.description, "Plunder more treasure to upgrade this ship.");
    EXPECT_EQ(Gold(), 100);
    EXPECT_EQ(Level()->levelAvailabilityStatus(), eUnitUserLevelAvailabilityStatus::MaxLevel);
    EXPECT_EQ(Level()->unitLevelText()->text(), "Lv. <size=60>5");
    EXPECT_EQ(Level()->levelUpButton()->text(), "Max");
    EXPECT_FALSE(Level()->levelUpButton()->isActive());
}

TEST_F(ScreenShipyardTest, AStatAtItsTopLevelReadsMaxWithoutMarkerAndExplainsAPress) {
    // Ship level and gold are both ample, so the stat's own top level is the single reason left
    // for refusing.
    Own("ShipSloop", 5, 100000);
    InventoryDefs::GetUnitData("ShipSloop")->statLevels[eUnitPlayerStatType::Health] = 10;
    ScreenShipyard* shipyard = OpenOn("ShipSloop");
    ASSERT_NE(shipyard, nullptr);
    ScreenShipyardStatCell* health = Cell(eUnitPlayerStatType::Health);
    EXPECT_EQ(health->levelAvailabilityStatus(), eUnitStatUserAvailabilityStatus::MaxLevel);
    EXPECT_EQ(health->levelUpButton()->text(), "Max");
    EXPECT_FALSE(health->levelUpButton()->isActive());
    EXPECT_FALSE(health->levelLockTrans()->gameObject()->activeSelf());
    EXPECT_EQ(health->valueText()->text(), "220");
    // The bar is measured against the ship's own top entry, so level 10 fills it completely.
    EXPECT_FLOAT_EQ(health->fillBar()->fillAmount(), 1.f);
    const PopupTexts popup = PopupAfterPressing(health->levelUpButton());
    EXPECT_EQ(popup.title, "Max Level");
    EXPECT_EQ(popup.description, "This stat is fully upgraded.");
    EXPECT_EQ(InventoryDefs::GetUnitStatLevel("ShipSloop", eUnitPlayerStatType::Health), 10);
    EXPECT_EQ(Gold(), 100000);
}

// Every refusal of the level and stat buttons, pressed through the screen, opens its own
// popup and changes nothing.
TEST_F(ScreenShipyardTest, EveryRefusedLevelOrStatPressExplainsItself) {
    // Chooses which button a case presses: the ship's level row or the Health cell.
    enum class Row { Level, Health };
    // The cases share one running application, so what one arranges is still there for the next.
    // The reputation case must come before the one that raises the sloop to level 5, because a
    // ship at its top level would answer "Max Level" instead.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::string shipId;
        Row press;
        const char* title;
        const char* description;
    } cases[] = {
        {"ship locked", [] { Inventory()->reputationLevel = 1; }, "ShipCutter", Row::Level,
         "Ship Locked", "Unlock and buy this ship before you upgrade it."},
        {"ship not bought", [] { Inventory()->reputationLevel = 3; }, "ShipCutter", Row::Level,
         "Not Your Ship Yet", "Buy this ship before you upgrade it."},
        {"reputation too low", [] { Inventory()->reputationLevel = 1; }, "ShipSloop", Row::Level,
         "More Reputation Needed", "Raise your reputation to unlock the next ship level."},
        {"ship at its top level", [] { Own("ShipSloop", 5, 100000); }, "ShipSloop", Row::Level,
         "Max Level", "This ship is at its highest level."},
        {"stat of a locked ship", [] { Inventory()->reputationLevel = 1; }, "ShipCutter",
         Row::Health, "Ship Locked", "Unlock and buy this ship before you upgrade it."},
        {"stat of a ship not bought", [] { Inventory()->reputationLevel = 3; }, "ShipCutter",
         Row::Health, "Not Your Ship Yet", "Buy this ship before you upgrade it."},
        {"stat above the ship's level",
         [] {
             // The ship is put back to level 1 after the earlier case made it 5. With Health at 2,
             // the next step asks for a higher ship level, and the ample gold rules out the price
             // as the reason.
             Own("ShipSloop", 1, 100000);
             InventoryDefs::GetUnitData("ShipSloop")->statLevels[eUnitPlayerStatType::Health] = 2;
         },
         "ShipSloop", Row::Health, "Ship Level Too Low",
         "Level up your ship to unlock this upgrade."},
        {"stat too dear",
         [] {
             // 59 gold is less than the sloop's first Health step costs. Clearing the stat levels
             // undoes the level 2 from the case before, which would otherwise be refused for the
             // ship's level.
             Own("ShipSloop", 1, 59);
             InventoryDefs::GetUnitData("ShipSloop")->statLevels.clear();
         },
         "ShipSloop", Row::Health, "Not Enough Gold", "Plunder more treasure to buy this upgrade."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        // The three values are read after arrange, which may change them itself, and before the
        // press, so a difference later can come only from the press.
        const int gold = Gold();
        const int level = InventoryDefs::GetUnitLevel(c.shipId);
        const int health = InventoryDefs::GetUnitStatLevel(c.shipId, eUnitPlayerStatType::Health);
        // Opened anew for each case, so the screen is built from the state just arranged. The
        // button is looked up afterwards because OpenOn replaces the panel pointers.
        ScreenShipyard* shipyard = OpenOn(c.shipId);
        ASSERT_NE(shipyard, nullptr);
        ButtonGenericImageAndText* button =
            c.press == Row::Level ? Level()->levelUpButton()
                                  : Cell(eUnitPlayerStatType::Health)->levelUpButton();
        const PopupTexts popup = PopupAfterPressing(button);
        EXPECT_EQ(popup.title, c.title);
        EXPECT_EQ(popup.description, c.description);
        EXPECT_EQ(Gold(), gold);
        EXPECT_EQ(InventoryDefs::GetUnitLevel(c.shipId), level);
        EXPECT_EQ(InventoryDefs::GetUnitStatLevel(c.shipId, eUnitPlayerStatType::Health), health);
        // The shipyard must be gone before the next case opens it on another ship.
        App::screen()->QueueDeactivation(shipyard, nullptr, nullptr);
        ASSERT_TRUE(ClosedToPolicy(eScreenType::Shipyard));
    }
}

TEST_F(ScreenShipyardTest, TheSpecialTabDescribesTheSpecialAtTheShipsLevelAndLeadsBack) {
    // Level 2 lies between the first and the last level, so the description has both a current and
    // a next value to show.
    Own("ShipSloop", 2, 0);
    ScreenShipyard* shipyard = OpenOn("ShipSloop");
    ASSERT_NE(shipyard, nullptr);
    ScreenShipyardSpecialPanel* special = shipyard->specialPanel();
    EXPECT_FALSE(special->gameObject()->activeSelf());
    ASSERT_TRUE(stats->tabSpecialButton()->isActive());
    Press(stats->tabSpecialButton());
    ASSERT_TRUE(special->gameObject()->activeSelf());
    EXPECT_FALSE(stats->gameObject()->activeSelf());
    EXPECT_EQ(special->titleText()->text(), "Boost Ram");
    // The damage line pairs the value at the ship's level with that of the level after it: 55 at
    // level 2 and 70 at level 3.
    EXPECT_EQ(special->descriptionText()->text(),
              "Surge ahead at full sail, untouchable, and ram enemy ships.\n\n"
              "\nRam damage: <color=white>55</color> (Next: 70)");
    EXPECT_EQ(special->rechargeValueText()->text(), "15s");
    EXPECT_EQ(special->level()->unitLevelText()->text(), "Lv. <size=60>2");
    // The level row works on this tab too.
    const PopupTexts popup = PopupAfterPressing(special->level()->levelUpButton());
    // The player has no gold either, yet the popup names the reputation, so that reason takes
    // precedence over the price.
    EXPECT_EQ(popup.title, "More Reputation Needed");
    EXPECT_TRUE(special->gameObject()->activeSelf()) << "the same tab after the popup";

    Press(special->tabStatsButton());
    EXPECT_TRUE(stats->gameObject()->activeSelf());
    EXPECT_FALSE(special->gameObject()->activeSelf());
}

// A content folder whose sloop has no special and a Movement table of four entries needing
// ship levels 1, 1, 4 and 4.
class ScreenShipyardAuthoredTablesTest : public ScreenShipyardTest {
protected:
    std::string ContentFolder() override {
        namespace fs = std::filesystem;
        // The edits are made in a copy, so the asset folder that other tests read stays as it is.
        _content = ::test::TestTempPath("varnholt_shipyard_content_");
        // Cleared first, because the recursive copy has no overwrite option and would fail on
        // files left from an earlier run.
        fs::remove_all(_content);
        fs::copy(VARNHOLT_ASSETS_DIR, _content, fs::copy_options::recursive);
        const fs::path units = _content / "defs/units";
        nlohmann::json sloop = ReadJson(units / "ShipSloopUnitUserInfo.json");
        sloop.erase("_specialInfo");
        WriteJson(units / "ShipSloopUnitUserInfo.json", sloop);
        nlohmann::json movement = ReadJson(units / "ShipSloopMovementLevels.json");
        // A reference into the document, so the changes below are part of what gets written back.
        auto& entries = movement["_levelInfos"];
        // Keeps the first four entries. The table must have at least that many, since the loop
        // below writes to each of them.
        entries.erase(entries.begin() + 4, entries.end());
        const int requirements[] = {1, 1, 4, 4};
        // Entry i describes stat level i + 1, so levels 1 and 2 are open from ship level 1 while
        // levels 3 and 4 wait for ship level 4.
        for (int i = 0; i < 4; ++i) entries[i]["requirementUnitLevel"] = requirements[i];
        WriteJson(units / "ShipSloopMovementLevels.json", movement);
        return _content.string();
    }
    void TearDown() override {
        // The application is shut down first, and the folder it was using is deleted after that.
        ScreenShipyardTest::TearDown();
        std::filesystem::remove_all(_content);
    }
    static nlohmann::json ReadJson(const std::filesystem::path& path) {
        std::ifstream in(path);
        // A missing or malformed file makes the parser throw, so the test stops instead of running
        // on content that was not edited.
        return nlohmann::json::parse(in);
    }
    static void WriteJson(const std::filesystem::path& path, const nlohmann::json& json) {
        std::ofstream(path) << json.dump(2);
    }
    std::filesystem::path _content;
};

TEST_F(ScreenShipyardAuthoredTablesTest, TheLockMarkerStandsWhereTheShipLevelStopsTheStat) {
    // Ship level 3 is one short of the 4 that Movement level 3 asks for, and the gold is
    // plentiful, so the ship's level is the only limit.
    Own("ShipSloop", 3, 100000);
    ScreenShipyard* shipyard = OpenOn("ShipSloop");
    ASSERT_NE(shipyard, nullptr);
    const UnitUserInfo* sloop = shipyard->currentUnitInfo();
    ScreenShipyardStatCell* movement = Cell(eUnitPlayerStatType::Movement);
    const float holderWidth = movement->fillBarHolder()->rect().width;
    // With a width of 0 the position and length checks below would compare 0 with 0 and pass for
    // nothing.
    ASSERT_GT(holderWidth, 0.f);
    // Gives a Movement level's place on the scale shared by the ships, as a fraction of the full
    // holder.
    const auto fraction = [sloop](int level) {
        return sloop->GetStatLevelInfo(eUnitPlayerStatType::Movement, level)
            ->GetDisplayPercentageAgainstStatMax();
    };
    // The bar is as long as the ship's own top entry on the general scale.
    auto* bar = movement->fillBar()->GetComponent<engine::ui::RectTransform>();
    EXPECT_NEAR(bar->rect().width, fraction(4) * holderWidth, 0.01f);
    // The fill is relative to the shortened bar, hence the division. If level 1 stood at 0.2 and
    // level 4 at 0.5, the fill would be 0.4, which covers 0.4 * 0.5 = 0.2 of the holder.
    EXPECT_NEAR(movement->fillBar()->fillAmount(), fraction(1) / fraction(4), 1e-5f);

    ASSERT_TRUE(movement->levelLockTrans()->gameObject()->activeSelf());
    // The marker is placed along the whole holder, not the shortened bar, so it takes the fraction
    // without dividing. Level 2 is the last one that ship level 3 allows.
    EXPECT_NEAR(movement->levelLockTrans()->anchoredPosition().x, fraction(2) * holderWidth, 0.01f);
    // The number is the ship level needed to go on, not the stat level at which the marker stands.
    EXPECT_EQ(movement->levelLockText()->text(), "Lv.<size=40>4");
    // Bought up to where the ship's level allows, the next press is refused by level.
    Press(movement->levelUpButton());
    EXPECT_EQ(InventoryDefs::GetUnitStatLevel("ShipSloop", eUnitPlayerStatType::Movement), 2);
    EXPECT_EQ(movement->levelAvailabilityStatus(),
              eUnitStatUserAvailabilityStatus::UnitLevelLocked);
    EXPECT_EQ(movement->levelUpButton()->text(), "<sprite name=IconPadlock> Ship Lv.4");

    Inventory()->reputationLevel = 4;
    // The reputation was written straight into the record, so the screen has to recompute its rows
    // before the level button is pressed.
    shipyard->RefreshDisplayedUnit();
    Press(Level()->levelUpButton());
    ASSERT_EQ(InventoryDefs::GetUnitLevel("ShipSloop"), 4);
    // At ship level 4 each of the four entries is within reach, so there is no stopping point left
    // to mark.
    EXPECT_FALSE(movement->levelLockTrans()->gameObject()->activeSelf());
    EXPECT_EQ(movement->levelAvailabilityStatus(), eUnitStatUserAvailabilityStatus::Purchasable);
}

TEST_F(ScreenShipyardAuthoredTablesTest, AShipWithoutASpecialExplainsItsSpecialTab) {
    ScreenShipyard* shipyard = OpenOn("ShipSloop");
    ASSERT_NE(shipyard, nullptr);
    // Inactive, yet the press below still opens the popup, and the stats tab stays in front.
    EXPECT_FALSE(stats->tabSpecialButton()->isActive());
    const PopupTexts popup = PopupAfterPressing(stats->tabSpecialButton());
    EXPECT_EQ(popup.title, "No Special");
    EXPECT_EQ(popup.description, "This ship has no special ability.");
    EXPECT_TRUE(stats->gameObject()->activeSelf());
    EXPECT_FALSE(shipyard->specialPanel()->gameObject()->activeSelf());
    // The special panel, shown anyway, reads the general texts.
    shipyard->DisplaySpecialPanel();
    // Opening the panel directly goes past the tab's refusal. The panel has to cope with missing
    // special data, so it shows a general title, a dash for the recharge time and no icon.
    EXPECT_EQ(shipyard->specialPanel()->titleText()->text(), "No Special");
    EXPECT_EQ(shipyard->specialPanel()->rechargeValueText()->text(), "-");
    EXPECT_FALSE(shipyard->specialPanel()->iconImage()->gameObject()->activeSelf());
}

}  // namespace
}  // namespace varnholt
