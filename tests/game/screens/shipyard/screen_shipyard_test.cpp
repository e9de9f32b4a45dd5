// The shipyard over the first start's policy screen, in the real frame loop: browsing with the
// arrows, buying through the inventory rules and equipping.
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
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
#include "game/screens/shipyard/ScreenShipyardSwitchPanel.h"
#include "tests/game/screens/meta_screen_fixture.h"

namespace varnholt {
namespace {

class ScreenShipyardTest : public testing::MetaScreenFixture {
protected:
    // The player's records as the loading chain reads them before the hub.
    void SetUp() override {
        MetaScreenFixture::SetUp();
        App::saveData()->LoadPlayerData();
    }
    ScreenShipyard* OpenOn(const std::string& unitId) {
        auto data = std::make_shared<ScreenShipyardInitialiseData>();
        data->startUnitId = unitId;
        auto* screen = static_cast<ScreenShipyard*>(Open(eScreenType::Shipyard, data));
        if (screen) panel = screen->switchPanel();
        return panel ? screen : nullptr;
    }
    static InventorySaveData* Inventory() { return App::saveData()->inventory(); }
    static int Gold() {
        return InventoryDefs::GetCurrencyDataAmount(InventoryDefs::kCurrencyGoldId);
    }
    static void SetGold(int amount) {
        InventoryDefs::AlterCurrencyAmount(InventoryDefs::kCurrencyGoldId, amount - Gold());
    }
    static bool Shown(engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    // Presses the purchase button and reads the popup's title, closing it again.
    std::string PopupTitleAfterPurchase() {
        Press(panel->purchaseButton());
        if (!WaitForActive(eScreenType::GenericPopup)) return "";
        auto* popup = static_cast<ScreenGenericPopup*>(App::screen()->GetCurrentScreen());
        std::string title = popup->titleText()->text();
        Press(popup->actionButtons()[0].get());
        EXPECT_TRUE(WaitForActive(eScreenType::Shipyard));
        return title;
    }
    std::vector<std::string> SentUnitIds(const std::string& eventName) {
        RecordOutbox& outbox = App::analytics()->analyticsClient()->outbox();
        std::vector<std::string> ids;
        for (const auto& record :
             RecordOutbox::ReadRecords(outbox.path(), RecordOutbox::kDefaultMaxBytes))
            if (record.value("name", "") == eventName)
                ids.push_back(record["properties"].value("Unit Id", ""));
        return ids;
    }

    ScreenShipyardSwitchPanel* panel = nullptr;
};

TEST_F(ScreenShipyardTest, ArrowsWalkTheShipsInOrderAndHideAtEitherEnd) {
    ScreenShipyard* shipyard = OpenOn("ShipSloop");
    ASSERT_NE(shipyard, nullptr);
    const auto& units = UnitDefs::user().unitInfos();
    ASSERT_EQ(units.size(), 5u);
    std::vector<std::string> expectedSent;
    for (size_t i = 0; i < units.size(); ++i) {
        ASSERT_EQ(shipyard->currentUnitInfo(), units[i].get());
        EXPECT_EQ(panel->arrowLeftObj()->activeSelf(), i > 0) << i;
        EXPECT_EQ(panel->arrowRightObj()->activeSelf(), i + 1 < units.size()) << i;
        ASSERT_NE(panel->shownUnitModel(), nullptr);
        EXPECT_EQ(panel->shownUnitModel()->name(), units[i]->id());
        if (i + 1 < units.size()) {
            Press(panel->arrowRightObj()->GetComponent<ButtonGenericImage>());
            expectedSent.push_back(units[i + 1]->id());
        }
    }
    Press(panel->arrowLeftObj()->GetComponent<ButtonGenericImage>());
    expectedSent.push_back(units[3]->id());
    EXPECT_EQ(shipyard->currentUnitInfo(), units[3].get());
    // Only the shown ship's model is out, and it turns.
    int shownModels = 0;
    for (engine::Transform* child : panel->shownUnitModel()->transform().parent()->children())
        shownModels += child->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shownModels, 1);
    const float yaw = panel->shownUnitModel()->transform().eulerAngles().y;
    for (int i = 0; i < 10; ++i) loop->RunFrame();
    EXPECT_NE(panel->shownUnitModel()->transform().eulerAngles().y, yaw);
    EXPECT_EQ(SentUnitIds("Shipyard Select Next Unit"), expectedSent);
}

TEST_F(ScreenShipyardTest, AFreeShipIsBoughtAndEquippedAtOnce) {
    Inventory()->units = {InventoryUnitData("ShipCutter")};
    Inventory()->currentUnitId = "ShipCutter";
    const int gold = Gold();
    ScreenShipyard* shipyard = OpenOn("ShipSloop");
    ASSERT_NE(shipyard, nullptr);
    EXPECT_EQ(shipyard->currentUnitInventoryStatus(), eUnitUserAvailabilityStatus::Purchasable);
    EXPECT_TRUE(Shown(panel->purchaseButton()));
    EXPECT_FALSE(Shown(panel->equipButton()));
    EXPECT_EQ(panel->purchaseButton()->text(), "Free");

    Press(panel->purchaseButton());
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
    Inventory()->Save(InventorySaveData::kFileName);
    Press(panel->purchaseButton());
    EXPECT_EQ(Gold(), 500);
    EXPECT_TRUE(InventoryDefs::IsUnitPurchased("ShipCutter"));
    EXPECT_EQ(Inventory()->currentUnitId, "ShipCutter");
    EXPECT_EQ(panel->equipButton()->text(), "Equipped");
    // Marked records are written at the end of the frame.
    std::unique_ptr<InventorySaveData> saved;
    ASSERT_EQ(SaveData::Load(InventorySaveData::kFileName, saved), eSaveDataLoadState::Loaded);
    EXPECT_EQ(saved->currentUnitId, "ShipCutter") << "the purchase reached the file";
}

TEST_F(ScreenShipyardTest, ALockedShipNamesItsReputationAndRefusesToSell) {
    Inventory()->reputationLevel = 1;
    SetGold(100000);
    ScreenShipyard* shipyard = OpenOn("ShipCutter");
    ASSERT_NE(shipyard, nullptr);
    ASSERT_EQ(shipyard->currentUnitInventoryStatus(), eUnitUserAvailabilityStatus::Locked);
    ASSERT_TRUE(Shown(panel->lockedRequirement()));
    EXPECT_EQ(panel->lockedRequirement()->text()->text(),
              "Unlocks at <sprite name=IconReputation> 3");
    EXPECT_FALSE(panel->purchaseButton()->isActive());
    EXPECT_EQ(panel->purchaseButton()->text(), "2,500 <sprite name=IconCurrencyGoldDeactive>");
    EXPECT_EQ(PopupTitleAfterPurchase(), "Ship Locked");
    EXPECT_FALSE(InventoryDefs::IsUnitPurchased("ShipCutter"));
    EXPECT_EQ(Gold(), 100000);
}

TEST_F(ScreenShipyardTest, EquippingAnOwnedShipSelectsItAndBackLeaves) {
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

    Press(shipyard->backButton());
    EXPECT_TRUE(ClosedToPolicy(eScreenType::Shipyard));
}

}  // namespace
}  // namespace varnholt
