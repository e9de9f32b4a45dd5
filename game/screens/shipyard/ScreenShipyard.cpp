/*
 * Connects the switch, stats and special panels to the player's inventory. SetUp chooses the ship,
 * Load subscribes to the panels' events and shows that ship, and Unload drops the subscriptions.
 * Each event handler checks CanAct first, then changes the inventory, switches panels or queues a
 * notice that tells why it cannot. The current ship and its availability are the shared state:
 * after a purchase, an equip or a new selection, RefreshDisplayedUnit asks for the availability
 * again and passes the ship to the panels.
 */
#include "game/screens/shipyard/ScreenShipyard.h"

#include <algorithm>

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "game/app/DebugEx.h"
#include "game/app/DebugLoggerChannels.h"
#include "game/defs/DefsServices.h"
#include "game/defs/InventoryDefs.h"
#include "game/defs/UnitDefs.h"
#include "game/defs/UnitInfos.h"
#include "game/defs/UnitUserUnlockInfo.h"
#include "game/screens/popup/ScreenGenericPopup.h"
#include "game/screens/shipyard/ScreenShipyardSpecialPanel.h"
#include "game/screens/shipyard/ScreenShipyardStatsPanel.h"
#include "game/screens/shipyard/ScreenShipyardSwitchPanel.h"
#include "game/screens/topbar/PlayerInfoTopBarUI.h"

namespace varnholt {

namespace {
// The ship with the id, or the first ship when the id names none.
const UnitUserInfo* UnitOrFirst(const std::string& unitId) {
    // The returned pointer is not owned; it stays valid only as long as UnitDefs keeps the ship in
    // its list.
    if (const UnitUserInfo* info = UnitDefs::user().GetUnitInfo(unitId)) return info;
    const auto& units = UnitDefs::user().unitInfos();
    return units.empty() ? nullptr : units.front().get();
}
}  // namespace

void ScreenShipyard::SetUp(std::shared_ptr<IScreenInitialiseData> initialiseData) {
    ScreenBase::SetUp(initialiseData);
    // The cast gives null when the data is absent or of another type, so the next line must test
    // it.
    _initialiseData = std::dynamic_pointer_cast<ScreenShipyardInitialiseData>(initialiseData);
    const std::string startUnitId = _initialiseData ? _initialiseData->startUnitId : "";
    _currentUnitInfo = UnitOrFirst(startUnitId);
    // Load still runs its course without a ship: SetDisplayedUnit gets the null and leaves the
    // panels alone.
    if (!_currentUnitInfo) {
        DebugEx::LogWarning(DebugLoggerChannels::kScreen, "Shipyard: no ships to show");
        return;
    }
    // The ids differ when UnitOrFirst fell back to the first ship. That ship is shown all the
    // same, and this warning is the only sign of it.
    if (_currentUnitInfo->id() != startUnitId)
        DebugEx::LogWarning(DebugLoggerChannels::kScreen,
                            "Shipyard: unknown start ship '" + startUnitId + "'");
    _currentUnitInventoryStatus =
        UnitDefs::user().GetUnitAvailabilityStatus(_currentUnitInfo->id());
}

void ScreenShipyard::Awake() {
    ScreenBase::Awake();
    _switchPanel = gameObject()->GetComponentInChildren<ScreenShipyardSwitchPanel>(true);
    _statsPanel = gameObject()->GetComponentInChildren<ScreenShipyardStatsPanel>(true);
    _specialPanel = gameObject()->GetComponentInChildren<ScreenShipyardSpecialPanel>(true);
}

// Needs SetUp to have chosen the ship and Awake to have found the panels. A panel that was not
// found is skipped, along with its events.
engine::Task<void> ScreenShipyard::Load() {
    if (_switchPanel) {
        _selectSubscription = {_switchPanel->selectEvent, [this](eDirection direction) {
                                   SwitchPanelSelectHandler(direction);
                               }};
        _purchaseSubscription = {_switchPanel->purchaseEvent,
                                 [this] { SwitchPanelPurchaseHandler(); }};
        _equipSubscription = {_switchPanel->equipEvent, [this] { SwitchPanelEquipHandler(); }};
    }
    if (_statsPanel) {
        _specialSelectedSubscription = {_statsPanel->specialSelectedEvent, [this](bool isActive) {
                                            StatsPanelSpecialSelectedHandler(isActive);
                                        }};
        _statsLevelUpSubscription = {_statsPanel->unitLevelUpSelectedEvent,
                                     [this](eUnitUserLevelAvailabilityStatus status) {
                                         UnitLevelUpSelectedHandler(status);
                                     }};
        _statLevelUpSubscription = {
            _statsPanel->statLevelUpSelectedEvent,
            [this](eUnitPlayerStatType statType, eUnitStatUserAvailabilityStatus status) {
                StatLevelUpSelectedHandler(statType, status);
            }};
    }
    if (_specialPanel) {
        _statsSelectedSubscription = {_specialPanel->statsSelectedEvent,
                                      [this] { SpecialPanelStatsSelectedHandler(); }};
        _specialLevelUpSubscription = {_specialPanel->unitLevelUpSelectedEvent,
                                       [this](eUnitUserLevelAvailabilityStatus status) {
                                           UnitLevelUpSelectedHandler(status);
                                       }};
        // The screen opens on the stats panel. Hiding this one before SetDisplayedUnit runs also
        // means it is not filled until it is opened.
        _specialPanel->gameObject()->SetActive(false);
    }
    // Found now: a bar kept from the screen before takes the place of this screen's own.
    _playerInfoTopBar = gameObject()->GetComponentInChildren<PlayerInfoTopBarUI>(true);
    if (_playerInfoTopBar) _playerInfoTopBar->SetUp(PlayerInfoTopBarUI::eType::Back, false);
    SetDisplayedUnit(_currentUnitInfo, _currentUnitInventoryStatus);
    co_return;
}

// The handlers capture this screen's raw pointer, so every subscription made in Load must end
// here. A new one added there needs its Reset in this list.
engine::Task<void> ScreenShipyard::Unload() {
    _selectSubscription.Reset();
    _purchaseSubscription.Reset();
    _equipSubscription.Reset();
    _specialSelectedSubscription.Reset();
    _statsLevelUpSubscription.Reset();
    _statLevelUpSubscription.Reset();
    _statsSelectedSubscription.Reset();
    _specialLevelUpSubscription.Reset();
    co_return;
}

// The stored availability dates from the last display, so it is asked for again before the screen
// returns.
void ScreenShipyard::UncachePre() { RefreshDisplayedUnit(); }

// Null until Load has found a top bar.
PlayerInfoTopBarUIMainButton* ScreenShipyard::backButton() const {
    return _playerInfoTopBar ? _playerInfoTopBar->mainButton() : nullptr;
}

void ScreenShipyard::RefreshDisplayedUnit() {
    if (!_currentUnitInfo) return;
    SetDisplayedUnit(_currentUnitInfo,
                     UnitDefs::user().GetUnitAvailabilityStatus(_currentUnitInfo->id()));
}

// The one place where the current ship and its availability are handed to the panels. Callers pass
// both together so that the buttons never show one ship with the status of another.
void ScreenShipyard::SetDisplayedUnit(const UnitUserInfo* startingUnitInfo,
                                      eUnitUserAvailabilityStatus unitInventoryStatus) {
    _currentUnitInfo = startingUnitInfo;
    _currentUnitInventoryStatus = unitInventoryStatus;
    if (!_currentUnitInfo) return;
    if (_switchPanel) _switchPanel->SetUnit(*_currentUnitInfo, _currentUnitInventoryStatus);
    // A hidden panel is skipped; DisplayStatsPanel and DisplaySpecialPanel fill theirs on opening,
    // so it cannot show a ship left from earlier browsing.
    if (_statsPanel && _statsPanel->gameObject()->activeSelf())
        _statsPanel->SetUnit(*_currentUnitInfo);
    if (_specialPanel && _specialPanel->gameObject()->activeSelf())
        _specialPanel->SetUnit(*_currentUnitInfo);
}

// [SECTION] Browsing, buying and equipping

void ScreenShipyard::SwitchPanelSelectHandler(eDirection direction) {
    if (!CanAct()) return;
    const auto& units = UnitDefs::user().unitInfos();
    // Finds the ship by address, which works because the current pointer comes from this same
    // list.
    auto it = std::find_if(units.begin(), units.end(),
                           [this](const auto& unit) { return unit.get() == _currentUnitInfo; });
    if (it == units.end()) return;
    // The arrows are hidden at the ends; a stray press there changes nothing.
    if (direction == eDirection::Left && it != units.begin())
        --it;
    else if (direction == eDirection::Right && std::next(it) != units.end())
        ++it;
    else
        return;
    // The availability still belongs to the previous ship here; the refresh below replaces it.
    // With three ships, Right from the second lands on the third, and a further Right returns
    // above without an event.
    _currentUnitInfo = it->get();
    DefsServices::SendEvent(AnalyticEvent::kShipyardSelectNextUnitKey,
                            {{AnalyticProperties::kUnitIdKey, _currentUnitInfo->id()}});
    RefreshDisplayedUnit();
}

// Purchasable says only that the ship is unlocked and not yet owned, not that the player can pay;
// the cost is checked separately below. Any status other than Locked or Purchasable makes the
// press do nothing.
void ScreenShipyard::SwitchPanelPurchaseHandler() {
    if (!CanAct()) return;
    if (_currentUnitInventoryStatus == eUnitUserAvailabilityStatus::Locked) {
        QueuePopup("UnitLocked");
        return;
    }
    if (_currentUnitInventoryStatus != eUnitUserAvailabilityStatus::Purchasable) return;
    const UnitUserUnlockInfo* unlock = _currentUnitInfo->unlockInfo();
    // A ship without unlock information has no cost to check and is acquired at once.
    if (!unlock || InventoryDefs::IsTakeable(&unlock->acquireCostInfo)) {
        AcquireUnit();
        return;
    }
    QueuePopup("UnitUnaffordable");
}

// Checks neither availability nor cost itself; the purchase handler does both before calling.
void ScreenShipyard::AcquireUnit() {
    if (!_currentUnitInfo) return;
    InventoryDefs::AcquireUnit(_currentUnitInfo->id(), eInventoryEntrySource::ScreenShipyard);
    // A ship just bought is the one the player sails next.
    InventoryDefs::EquipUnit(_currentUnitInfo->id());
    RefreshDisplayedUnit();
}

void ScreenShipyard::SwitchPanelEquipHandler() {
    // Only a ship with status Selectable can be equipped; the refresh afterwards picks up its new
    // status.
    if (!CanAct() || _currentUnitInventoryStatus != eUnitUserAvailabilityStatus::Selectable) return;
    InventoryDefs::EquipUnit(_currentUnitInfo->id());
    RefreshDisplayedUnit();
}

// [SECTION] Levels and panels

void ScreenShipyard::UnitLevelUpSelectedHandler(eUnitUserLevelAvailabilityStatus status) {
    if (!CanAct()) return;
    using Status = eUnitUserLevelAvailabilityStatus;
    switch (status) {
        case Status::Purchasable: AcquireNextUnitLevel(); break;
        case Status::UnitLocked: QueuePopup("LevelUnitLocked"); break;
        case Status::UnitNotAcquired: QueuePopup("LevelUnitUnacquired"); break;
        case Status::ReputationLevelLocked: QueuePopup("LevelReputationLocked"); break;
        case Status::NotAffordable: QueuePopup("LevelUnaffordableLocked"); break;
        case Status::MaxLevel: QueuePopup("LevelMax"); break;
        default: break;
    }
}

// Works like the ship level handler, but the stat type travels along because each stat has its own
// level, and a stat can be held back by the ship's level.
void ScreenShipyard::StatLevelUpSelectedHandler(eUnitPlayerStatType statType,
                                                eUnitStatUserAvailabilityStatus status) {
    if (!CanAct()) return;
    using Status = eUnitStatUserAvailabilityStatus;
    switch (status) {
        case Status::Purchasable: AcquireNextUnitStatLevel(statType); break;
        case Status::UnitLocked: QueuePopup("StatLevelUnitLocked"); break;
        case Status::UnitNotAcquired: QueuePopup("StatLevelUnitUnacquired"); break;
        case Status::UnitLevelLocked: QueuePopup("StatLevelUnitLevelLocked"); break;
        case Status::NotAffordable: QueuePopup("StatLevelUnaffordableLocked"); break;
        case Status::MaxLevel: QueuePopup("StatLevelMax"); break;
        default: break;
    }
}

void ScreenShipyard::AcquireNextUnitLevel() {
    if (!_currentUnitInfo) return;
    const std::string& id = _currentUnitInfo->id();
    // Levels are bought one at a time: a ship at level 3 asks for level 4. The target is worked
    // out from the inventory at this moment, not from what the panel shows.
    InventoryDefs::AcquireUnitLevel(id, InventoryDefs::GetUnitLevel(id) + 1,
                                    eInventoryEntrySource::ScreenShipyard);
    RefreshDisplayedUnit();
}

void ScreenShipyard::AcquireNextUnitStatLevel(eUnitPlayerStatType statType) {
    if (!_currentUnitInfo) return;
    const std::string& id = _currentUnitInfo->id();
    // A stat without a stored level is at level 1.
    InventoryDefs::AcquireUnitStatLevel(id, statType,
                                        InventoryDefs::GetUnitStatLevel(id, statType) + 1,
                                        eInventoryEntrySource::ScreenShipyard);
    RefreshDisplayedUnit();
}

// The flag tells whether the special can be opened: true swaps the panels, false only explains
// that it is locked.
void ScreenShipyard::StatsPanelSpecialSelectedHandler(bool isActive) {
    if (!CanAct()) return;
    if (isActive)
        DisplaySpecialPanel();
    else
        QueuePopup("SpecialLocked");
}

void ScreenShipyard::SpecialPanelStatsSelectedHandler() {
    if (CanAct()) DisplayStatsPanel();
}

// Hides the other panel first, so that the two are not shown together. Activation comes before
// SetUnit, and the fill is needed because SetDisplayedUnit passes over hidden panels.
void ScreenShipyard::DisplayStatsPanel() {
    if (_specialPanel) _specialPanel->gameObject()->SetActive(false);
    if (!_statsPanel) return;
    _statsPanel->gameObject()->SetActive(true);
    if (_currentUnitInfo) _statsPanel->SetUnit(*_currentUnitInfo);
}

// Mirror of DisplayStatsPanel. If the special panel is missing, the stats panel is hidden all the
// same.
void ScreenShipyard::DisplaySpecialPanel() {
    if (_statsPanel) _statsPanel->gameObject()->SetActive(false);
    if (!_specialPanel) return;
    _specialPanel->gameObject()->SetActive(true);
    if (_currentUnitInfo) _specialPanel->SetUnit(*_currentUnitInfo);
}

// [SECTION] Popups

// Every case has its title, description and button under one stem.
void ScreenShipyard::QueuePopup(const std::string& caseId) {
    // For UnitLocked the keys are GenericPopupUnitLockedTitle, GenericPopupUnitLockedDescription
    // and GenericPopupUnitLockedButton, so a new case needs all three texts.
    const std::string stem = "GenericPopup" + caseId;
    ScreenGenericPopup::QueueNotice(eTextGeneral::ScreenShipyard, stem + "Title",
                                    stem + "Description", stem + "Button");
}

// No fields are registered, since Awake and Load find the panels and the top bar by searching the
// children.
void ScreenShipyard::Reflect(engine::Reflector<ScreenShipyard>& r) { r.Name("ScreenShipyard"); }

}  // namespace varnholt
