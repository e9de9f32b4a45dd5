/*
 * Picks the button to press so that gold is spent in the shipyard, and separately reports what was
 * spent. Errand answers by the screen on top: from the hub into the shipyard, there one press at a
 * time towards a purchase or upgrade, then back. No plan is kept between calls; the save data and
 * ship definitions are read anew, so a completed purchase changes the next answer by itself.
 * Follow knows nothing of the presses: it compares successive snapshots of the holdings to count
 * and print what changed.
 */
#include "game/setup/AutoSpender.h"

#include <array>
#include <cstdio>
#include <vector>

#include "engine/core/game_object.h"
#include "game/app/App.h"
#include "game/app/DebugEx.h"
#include "game/app/DebugLoggerChannels.h"
#include "game/defs/InventoryDefs.h"
#include "game/defs/InventoryEntryInfos.h"
#include "game/defs/InventoryEnums.h"
#include "game/defs/UnitDefs.h"
#include "game/defs/UnitDefsInfo.h"
#include "game/defs/UnitInfos.h"
#include "game/defs/UnitStatInfos.h"
#include "game/defs/UnitUserUnlockInfo.h"
#include "game/savedata/InventorySaveData.h"
#include "game/savedata/SaveDataController.h"
#include "game/screens/ScreenBase.h"
#include "game/screens/ScreenController.h"
#include "game/screens/hub/ScreenHub.h"
#include "game/screens/hub/ScreenHubSelectable.h"
#include "game/screens/hub/ScreenHubUISelectable.h"
#include "game/screens/onboarding/OnboardingForceButtonClickUI.h"
#include "game/screens/popup/ScreenGenericPopup.h"
#include "game/screens/shipyard/ScreenShipyard.h"
#include "game/screens/shipyard/ScreenShipyardLevel.h"
#include "game/screens/shipyard/ScreenShipyardStatCell.h"
#include "game/screens/shipyard/ScreenShipyardStatsPanel.h"
#include "game/screens/shipyard/ScreenShipyardSwitchPanel.h"
#include "game/ui/ButtonGenericEmpty.h"
#include "game/ui/ButtonGenericImageAndText.h"
#include "game/ui/NotificationBadgeUI.h"

namespace varnholt {

namespace {
// A null screen gives an empty list, so callers can loop over the result unchecked.
std::vector<OnboardingForceButtonClickUI*> ForcesOn(ScreenBase* screen) {
    std::vector<OnboardingForceButtonClickUI*> forces;
    if (screen) screen->gameObject()->GetComponentsInChildren(forces);
    return forces;
}

// A button that takes no press yet turns into Wait, not Done, so the errand keeps its turn and is
// asked again.
AutoStep Tap(engine::Component* button, std::string what) {
    std::optional<AutoGesture> tap = AutoTapOn(button, std::move(what));
    return tap ? AutoStep::Make(*tap) : AutoStep::Wait();
}

// A price in gold; anything else (or no price) counts as free.
int GoldOf(const IInventoryEntryInfo* cost) {
    auto* currency = dynamic_cast<const InventoryEntryCurrencyInfo*>(cost);
    return currency ? currency->amount : 0;
}

// Gives -1 for a ship that is not in the list, null included; BrowseTowards counts on that sorting
// before every real index.
int IndexOf(const UnitUserInfo* unit) {
    const auto& units = UnitDefs::user().unitInfos();
    for (size_t i = 0; i < units.size(); ++i)
        if (units[i].get() == unit) return static_cast<int>(i);
    return -1;
}

// The first ship in the shipyard's order that is not bought yet.
const UnitUserInfo* NextShipToBuy() {
    for (const auto& ref : UnitDefs::user().unitInfos())
        if (const UnitUserInfo* unit = ref.get();
            unit && !InventoryDefs::IsUnitPurchased(unit->id()))
            return unit;
    return nullptr;
}

std::string StatName(eUnitPlayerStatType stat) {
    for (const auto& n : EnumNames(stat))
        if (n.value == stat) return std::string(n.name);
    return {};
}

// Null without save data or an inventory; InShipyard then skips the upgrades.
const UnitUserInfo* SailedShip() {
    SaveDataController* saveData = App::saveData();
    InventorySaveData* inventory = saveData ? saveData->inventory() : nullptr;
    return inventory ? UnitDefs::user().GetUnitInfo(inventory->currentUnitId) : nullptr;
}
}  // namespace

std::string AutoSpender::Summary() const {
    return "bought=" + std::to_string(_bought) + " upgrades=" + std::to_string(_upgrades);
}

std::optional<AutoGesture> AutoSpender::ForcedTap(ScreenBase* screen) {
    for (OnboardingForceButtonClickUI* force : ForcesOn(screen))
        if (force->isForcing())
            return AutoTapOn(force->GetComponent<ButtonGenericEmpty>(), "the forced button");
    return std::nullopt;
}

AutoStep AutoSpender::Errand(ScreenBase* screen, int battlesPlayed) {
    // A changed battle count opens the shipyard for one more visit; until then InHub answers Done
    // once the visit is made.
    if (battlesPlayed != _battlesSeen) {
        _battlesSeen = battlesPlayed;
        _hasVisited = false;
    }
    // A press about to be forced comes first.
    for (OnboardingForceButtonClickUI* force : ForcesOn(screen))
        if (force->isAwaitingSettle()) return AutoStep::Wait();
    if (auto* hub = dynamic_cast<ScreenHub*>(screen)) return InHub(*hub);
    if (auto* shipyard = dynamic_cast<ScreenShipyard*>(screen)) return InShipyard(*shipyard);
    // A refusal explained over the shipyard (a forced press may ask for more than the gold
    // held): read, and closed.
    if (auto* popup = dynamic_cast<ScreenGenericPopup*>(screen);
        popup && App::screen()->IsScreenInHierarchy(eScreenType::Shipyard))
        return popup->actionButtons().empty()
                   ? Tap(popup->closeButton(), "the popup's close button")
                   : Tap(popup->actionButtons().front().get(), "the popup's button");
    // On other screens there is nothing to spend on, and Done lets the harbour go on to its next
    // errand.
    return AutoStep::Done();
}

AutoStep AutoSpender::InHub(ScreenHub& hub) {
    if (_hasVisited) return AutoStep::Done();
    for (const auto& selectable : hub.selectables()) {
        ScreenHubUISelectable* label = selectable ? selectable->ui() : nullptr;
        if (!label || selectable->type() != eWorldPortSelectableType::Shipyard) continue;
        // Leaving the loop ends in Done: without a badge on show, the shipyard is not opened at
        // all.
        if (!label->notificationBadge() || !label->notificationBadge()->isDisplayed()) break;
        // Once it has grown in, as a person would wait for it.
        if (label->transform().localScale().x < 0.99f) return AutoStep::Wait();
        return Tap(label->button(), "the shipyard");
    }
    return AutoStep::Done();
}

AutoStep AutoSpender::InShipyard(ScreenShipyard& shipyard) {
    // Set on arrival rather than on leaving, so a badge still showing back at the hub does not
    // lead straight in again.
    _hasVisited = true;
    const UnitUserInfo* next = NextShipToBuy();
    const UnitUserUnlockInfo* unlock = next ? next->unlockInfo() : nullptr;
    // A ship that is for sale is saved up for: upgrades wait until it is bought.
    const bool isForSale = unlock && UnitDefs::user().GetUnitAvailabilityStatus(next->id()) ==
                                         eUnitUserAvailabilityStatus::Purchasable;
    if (isForSale && InventoryDefs::IsTakeable(&unlock->acquireCostInfo)) {
        // The purchase button belongs to the ship on display, so the wanted ship has to be browsed
        // to before it is pressed.
        if (shipyard.currentUnitInfo() != next) return BrowseTowards(shipyard, *next);
        return Tap(shipyard.switchPanel()->purchaseButton(), "Purchase " + next->id());
    }
    const UnitUserInfo* sailed = SailedShip();
    // Reached with every ship bought or the next one not for sale. The sailed ship must be on
    // display first, because CheapestUpgrade takes its prices from the unit passed in but its
    // buttons from the panel on screen.
    if (!isForSale && sailed) {
        if (shipyard.currentUnitInfo() != sailed) return BrowseTowards(shipyard, *sailed);
        if (std::optional<AutoGesture> upgrade = CheapestUpgrade(shipyard, *sailed))
            return AutoStep::Make(*upgrade);
    }
    // Also the way out while saving up: a next ship that is for sale but not yet takeable skips
    // both branches above.
    return Tap(shipyard.backButton(), "Back");
}

AutoStep AutoSpender::BrowseTowards(ScreenShipyard& shipyard, const UnitUserInfo& unit) {
    ScreenShipyardSwitchPanel* panel = shipyard.switchPanel();
    // With the wanted ship at index 3 and index 1 on display, this goes right. One arrow is
    // pressed per call, and the direction is worked out again from whatever ship is then shown.
    const bool right = IndexOf(&unit) > IndexOf(shipyard.currentUnitInfo());
    engine::GameObject* arrow = right ? panel->arrowRightObj() : panel->arrowLeftObj();
    return Tap(arrow ? arrow->GetComponent<ButtonGenericEmpty>() : nullptr,
               right ? "the right arrow" : "the left arrow");
}

std::optional<AutoGesture> AutoSpender::CheapestUpgrade(ScreenShipyard& shipyard,
                                                        const UnitUserInfo& unit) {
    ScreenShipyardStatsPanel* panel = shipyard.statsPanel();
    if (!panel || !panel->gameObject()->activeInHierarchy()) return std::nullopt;
    const UnitDefsUserInfo& user = UnitDefs::user();
    const std::string& id = unit.id();
    ButtonGenericEmpty* best = nullptr;
    int bestPrice = 0;
    std::string bestWhat;
    // Ties go to the first considered: the ship's level, then the stats in their order.
    auto consider = [&](ButtonGenericEmpty* button, const IInventoryEntryInfo* cost,
                        std::string what) {
        const int price = GoldOf(cost);
        // With the level at 200 and the stats at 150, 150 and 100, the best goes from the level to
        // Movement, stays there on the tie with Health, and ends at Attack.
        if (!button || (best && price >= bestPrice)) return;
        best = button;
        bestPrice = price;
        bestWhat = std::move(what);
    };
    // Only the step straight above the current level is considered, and only if its status is
    // Purchasable; the same goes for each stat below.
    const int level = InventoryDefs::GetUnitLevel(id);
    if (panel->level() && user.GetUnitLevelAvailabilityStatus(id, level + 1) ==
                              eUnitUserLevelAvailabilityStatus::Purchasable)
        if (const UnitUserLevelInfo* next = user.GetUnitLevelInfo(id, level + 1))
            consider(panel->level()->levelUpButton(), next->acquireCostInfo.get(),
                     "the level-up button");
    for (eUnitPlayerStatType stat : {eUnitPlayerStatType::Movement, eUnitPlayerStatType::Health,
                                     eUnitPlayerStatType::Attack}) {
        const int statLevel = InventoryDefs::GetUnitStatLevel(id, stat);
        ScreenShipyardStatCell* cell = panel->GetCell(stat);
        if (!cell || user.GetUnitStatLevelAvailabilityStatus(id, stat, statLevel + 1) !=
                         eUnitStatUserAvailabilityStatus::Purchasable)
            continue;
        if (const UnitStatLevelInfo* next = user.GetUnitStatLevelInfo(id, stat, statLevel + 1))
            consider(cell->levelUpButton(), next->acquireCostInfo.get(),
                     "the level-up button of " + StatName(stat));
    }
    // Only the winner is tried. If its button takes no press now, the result is empty, dearer
    // upgrades are not offered instead, and InShipyard turns back.
    return best ? AutoTapOn(best, bestWhat) : std::nullopt;
}

// Without an inventory, isKnown stays unset, which keeps "no save data yet" apart from holding no
// gold and no ships.
AutoSpender::Holdings AutoSpender::CurrentHoldings() {
    Holdings holdings;
    SaveDataController* saveData = App::saveData();
    InventorySaveData* inventory = saveData ? saveData->inventory() : nullptr;
    if (!inventory) return holdings;
    holdings.isKnown = true;
    holdings.gold = InventoryDefs::GetCurrencyDataAmount(InventoryDefs::kCurrencyGoldId);
    for (const InventoryUnitData& unit : inventory->units) {
        std::array<int, kLevelCount>& levels = holdings.units[unit.id()];
        // Slot 0 is the ship's own level and the later slots are indexed by the stat's enum value;
        // Follow turns the index back into a stat the same way.
        levels[0] = unit.level;
        for (size_t i = 1; i < kLevelCount; ++i)
            levels[i] = unit.GetStatLevel(static_cast<eUnitPlayerStatType>(i));
    }
    return holdings;
}

void AutoSpender::Follow() {
    Holdings now = CurrentHoldings();
    // The last known snapshot is kept, so the comparison resumes from it once the save data can be
    // read again.
    if (!now.isKnown) return;
    // The first known snapshot serves only as a baseline; otherwise every ship already owned would
    // count as bought.
    if (_holdings.isKnown && now.units != _holdings.units) {
        // One purchase a press: the gold it took goes with the first change seen.
        int spent = _holdings.gold - now.gold;
        for (const auto& [id, levels] : now.units) {
            auto before = _holdings.units.find(id);
            if (before == _holdings.units.end()) {
                ++_bought;
                PrintSpend(id + " bought", spent);
                spent = 0;
                // A new ship has no earlier levels to compare with, so its starting levels are not
                // counted as upgrades.
                continue;
            }
            for (size_t i = 0; i < kLevelCount; ++i) {
                if (levels[i] <= before->second[i]) continue;
                ++_upgrades;
                const std::string what =
                    i == 0 ? "level" : StatName(static_cast<eUnitPlayerStatType>(i)) + " level";
                PrintSpend(id + " " + what + " " + std::to_string(levels[i]), spent);
                spent = 0;
            }
        }
    }
    // Stored even when no unit changed, so that gold earned between purchases is already in the
    // old figure and does not distort the next difference.
    _holdings = std::move(now);
}

void AutoSpender::PrintSpend(const std::string& what, int gold) {
    char line[160];
    // A text too long for the buffer is cut short rather than written past its end.
    std::snprintf(line, sizeof line, "spend: %s; gold -%d", what.c_str(), gold);
    std::printf("%s\n", line);
    // Flushed at once, so the line is out even when stdout is buffered into a pipe or file.
    std::fflush(stdout);
    DebugEx::Log(DebugLoggerChannels::kDebug, std::string("autoplay: ") + line);
}

}  // namespace varnholt
