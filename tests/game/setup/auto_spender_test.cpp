// The automatic player's spending in the real frame loop, pressing what it picks by touches the
// way the window delivers them: from the hub into the shipyard and back, buying the next ship
// or the cheapest upgrade, and following a forced onboarding press.
#include <climits>
#include <optional>
#include <string>

#include "game/defs/InventoryDefs.h"
#include "game/defs/InventoryEntryInfos.h"
#include "game/defs/UnitDefs.h"
#include "game/defs/UnitDefsInfo.h"
#include "game/defs/UnitInfos.h"
#include "game/defs/UnitStatInfos.h"
#include "game/defs/UnitUserUnlockInfo.h"
#include "game/savedata/BattleSaveData.h"
#include "game/savedata/InventorySaveData.h"
#include "game/savedata/SaveDataController.h"
#include "game/setup/AutoSpender.h"
#include "tests/game/screens/meta_screen_fixture.h"

namespace varnholt {
namespace {

int Gold(const IInventoryEntryInfo* cost) {
    auto* currency = dynamic_cast<const InventoryEntryCurrencyInfo*>(cost);
    return currency ? currency->amount : 0;
}

class AutoSpenderTest : public testing::MetaScreenFixture {
protected:
    InventorySaveData* inventory() { return App::saveData()->inventory(); }
    void SetGold(int amount) {
        InventoryDefs::AlterCurrencyAmount(
            InventoryDefs::kCurrencyGoldId,
            amount - InventoryDefs::GetCurrencyDataAmount(InventoryDefs::kCurrencyGoldId));
    }
    // Back from a battle: taps what the spender says, a forced press first as the automatic
    // player does, until its errand is done; answers the taps made.
    int SpendAfterABattle(AutoSpender& spender) {
        spender.Follow();
        App::screen()->QueueActivation(eScreenType::Hub, {}, nullptr, nullptr, nullptr,
                                       eScreenActivationTransitionType::DeactivateAll);
        auto frame = [&] {
            loop->RunFrame();
            spender.Follow();
        };
        int taps = 0;
        for (int frames = 0; frames < 6000 && taps < 30; ++frames) {
            ScreenBase* top = App::screen()->GetCurrentScreen();
            if (!top || top->status() != eScreenStatus::Active || !top->isInputEnabled() ||
                App::screen()->isBusy() || App::screen()->queuedCount() > 0) {
                frame();
                continue;
            }
            std::optional<AutoGesture> tap = AutoSpender::ForcedTap(top);
            if (!tap) {
                AutoStep step = spender.Errand(top, 1);
                if (step.isDone) return taps;
                tap = step.gesture;
            }
            if (!tap) {
                frame();
                continue;
            }
            driver->TouchDown(0, engine::ui::PictureToInput(tap->at));
            frame();
            driver->TouchUp(0);
            frame();
            ++taps;
        }
        return -1;
    }
    eScreenType TopScreen() {
        ScreenBase* top = App::screen()->GetCurrentScreen();
        return top ? top->screenType() : eScreenType::None;
    }
};

TEST_F(AutoSpenderTest, ItBuysTheNextShipWhenItCanPayAndSailsIt) {
    App::saveData()->LoadPlayerData();
    inventory()->reputationLevel = 20;
    const UnitUserInfo* next = UnitDefs::user().unitInfos()[1].get();
    ASSERT_NE(next, nullptr);
    ASSERT_FALSE(next->unlockInfo()->acquireCostInfo.empty());
    SetGold(Gold(next->unlockInfo()->acquireCostInfo.front().get()));
    AutoSpender spender;
    // Into the shipyard, over to the ship, buy, and back.
    EXPECT_GE(SpendAfterABattle(spender), 3);
    EXPECT_TRUE(InventoryDefs::IsUnitPurchased(next->id()));
    EXPECT_EQ(inventory()->currentUnitId, next->id());
    EXPECT_EQ(InventoryDefs::GetCurrencyDataAmount(InventoryDefs::kCurrencyGoldId), 0);
    EXPECT_EQ(spender.Summary(), "bought=1 upgrades=0");
    EXPECT_EQ(TopScreen(), eScreenType::Hub);
}

// Before the next ship is for sale, the cheapest upgrade of the sailed ship is bought.
TEST_F(AutoSpenderTest, BeforeTheNextShipIsForSaleItPaysForTheCheapestUpgradeThenLeaves) {
    App::saveData()->LoadPlayerData();
    inventory()->reputationLevel = 1;
    const UnitDefsUserInfo& user = UnitDefs::user();
    ASSERT_EQ(user.GetUnitAvailabilityStatus(user.unitInfos()[1]->id()),
              eUnitUserAvailabilityStatus::Locked);
    const std::string sloop = user.unitInfos()[0]->id();
    int cheapest = INT_MAX;
    eUnitPlayerStatType cheapestStat = eUnitPlayerStatType::None;
    SetGold(1000000);
    for (eUnitPlayerStatType stat : {eUnitPlayerStatType::Movement, eUnitPlayerStatType::Health,
                                     eUnitPlayerStatType::Attack}) {
        if (user.GetUnitStatLevelAvailabilityStatus(sloop, stat, 2) !=
            eUnitStatUserAvailabilityStatus::Purchasable)
            continue;
        const int price = Gold(user.GetUnitStatLevelInfo(sloop, stat, 2)->acquireCostInfo.get());
        if (price < cheapest) {
            cheapest = price;
            cheapestStat = stat;
        }
    }
    ASSERT_NE(cheapestStat, eUnitPlayerStatType::None);
    ASSERT_NE(user.GetUnitLevelAvailabilityStatus(sloop, 2),
              eUnitUserLevelAvailabilityStatus::Purchasable);
    SetGold(cheapest);
    AutoSpender spender;
    // Into the shipyard, the upgrade, and back.
    EXPECT_EQ(SpendAfterABattle(spender), 3);
    EXPECT_EQ(InventoryDefs::GetUnitStatLevel(sloop, cheapestStat), 2);
    EXPECT_EQ(InventoryDefs::GetCurrencyDataAmount(InventoryDefs::kCurrencyGoldId), 0);
    EXPECT_EQ(spender.Summary(), "bought=0 upgrades=1");
    EXPECT_EQ(TopScreen(), eScreenType::Hub);
}

// Once the next ship is for sale, the gold is kept for it: no upgrade while it is short.
TEST_F(AutoSpenderTest, WhileTheNextShipIsForSaleItSavesUp) {
    App::saveData()->LoadPlayerData();
    inventory()->reputationLevel = 20;
    const UnitUserInfo* next = UnitDefs::user().unitInfos()[1].get();
    const int price = Gold(next->unlockInfo()->acquireCostInfo.front().get());
    SetGold(price - 1);
    ASSERT_TRUE(InventoryDefs::IsAnyAvailableUnitPurchaseOrUpgradeAffordable());
    AutoSpender spender;
    EXPECT_EQ(SpendAfterABattle(spender), 2);
    EXPECT_EQ(InventoryDefs::GetCurrencyDataAmount(InventoryDefs::kCurrencyGoldId), price - 1);
    EXPECT_EQ(spender.Summary(), "bought=0 upgrades=0");
    EXPECT_EQ(TopScreen(), eScreenType::Hub);
}

// Without gold the shipyard is not visited, unless the onboarding forces it: then the forced
// presses are followed, the refusal read, and the shipyard left again.
TEST_F(AutoSpenderTest, WithNothingAffordableOnlyAForcedPressLeadsIntoTheShipyard) {
    struct Case {
        const char* name;
        bool lessonsDone;
    } cases[] = {{"no step", false}, {"the shipyard step", true}};
    App::saveData()->LoadPlayerData();
    SetGold(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.lessonsDone) {
            App::saveData()->battle()->MarkBattleStart("Onboarding03");
            App::saveData()->battle()->MarkBattleComplete("Onboarding03");
        }
        AutoSpender spender;
        // The forced label; in the shipyard the forced upgrade, which the gold does not reach,
        // and its popup closed; then the back button.
        EXPECT_EQ(SpendAfterABattle(spender), c.lessonsDone ? 4 : 0);
        EXPECT_EQ(TopScreen(), eScreenType::Hub);
        for (const char* step : {"OnboardingStepHubShipyard", "OnboardingStepShipyardUpgrade"})
            EXPECT_EQ(inventory()->IsOnboardingStepMarkedComplete(step), c.lessonsDone) << step;
        EXPECT_EQ(spender.Summary(), "bought=0 upgrades=0");
    }
}

}  // namespace
}  // namespace varnholt
