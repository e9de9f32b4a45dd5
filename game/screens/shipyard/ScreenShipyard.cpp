#include "game/screens/shipyard/ScreenShipyard.h"

#include <algorithm>

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "game/app/App.h"
#include "game/app/DebugEx.h"
#include "game/app/DebugLoggerChannels.h"
#include "game/defs/DefsServices.h"
#include "game/defs/InventoryDefs.h"
#include "game/defs/UnitDefs.h"
#include "game/defs/UnitInfos.h"
#include "game/defs/UnitUserUnlockInfo.h"
#include "game/screens/ScreenController.h"
#include "game/screens/ScreenTransitionEffectTrigger.h"
#include "game/screens/popup/ScreenGenericPopup.h"
#include "game/screens/shipyard/ScreenShipyardSwitchPanel.h"

namespace varnholt {

namespace {
// The ship with the id, or the first ship when the id names none.
const UnitUserInfo* UnitOrFirst(const std::string& unitId) {
    if (const UnitUserInfo* info = UnitDefs::user().GetUnitInfo(unitId)) return info;
    const auto& units = UnitDefs::user().unitInfos();
    return units.empty() ? nullptr : units.front().get();
}
}  // namespace

void ScreenShipyard::SetUp(std::shared_ptr<IScreenInitialiseData> initialiseData) {
    ScreenBase::SetUp(initialiseData);
    _initialiseData = std::dynamic_pointer_cast<ScreenShipyardInitialiseData>(initialiseData);
    const std::string startUnitId = _initialiseData ? _initialiseData->startUnitId : "";
    _currentUnitInfo = UnitOrFirst(startUnitId);
    if (!_currentUnitInfo) {
        DebugEx::LogWarning(DebugLoggerChannels::kScreen, "Shipyard: no ships to show");
        return;
    }
    if (_currentUnitInfo->id() != startUnitId)
        DebugEx::LogWarning(DebugLoggerChannels::kScreen,
                            "Shipyard: unknown start ship '" + startUnitId + "'");
    _currentUnitInventoryStatus =
        UnitDefs::user().GetUnitAvailabilityStatus(_currentUnitInfo->id());
}

engine::Task<void> ScreenShipyard::Load() {
    if (_switchPanel) {
        _selectSubscription = _switchPanel->selectEvent.Subscribe(
            this, [this](eDirection direction) { SwitchPanelSelectHandler(direction); });
        _purchaseSubscription =
            _switchPanel->purchaseEvent.Subscribe(this, [this] { SwitchPanelPurchaseHandler(); });
        _equipSubscription =
            _switchPanel->equipEvent.Subscribe(this, [this] { SwitchPanelEquipHandler(); });
    }
    SetDisplayedUnit(_currentUnitInfo, _currentUnitInventoryStatus);
    co_return;
}

engine::Task<void> ScreenShipyard::Unload() {
    if (_switchPanel) {
        _switchPanel->selectEvent.Unsubscribe(_selectSubscription);
        _switchPanel->purchaseEvent.Unsubscribe(_purchaseSubscription);
        _switchPanel->equipEvent.Unsubscribe(_equipSubscription);
    }
    co_return;
}

void ScreenShipyard::UncachePre() { RefreshDisplayedUnit(); }

void ScreenShipyard::RefreshDisplayedUnit() {
    if (!_currentUnitInfo) return;
    SetDisplayedUnit(_currentUnitInfo,
                     UnitDefs::user().GetUnitAvailabilityStatus(_currentUnitInfo->id()));
}

void ScreenShipyard::SetDisplayedUnit(const UnitUserInfo* startingUnitInfo,
                                      eUnitUserAvailabilityStatus unitInventoryStatus) {
    _currentUnitInfo = startingUnitInfo;
    _currentUnitInventoryStatus = unitInventoryStatus;
    if (_currentUnitInfo && _switchPanel)
        _switchPanel->SetUnit(*_currentUnitInfo, _currentUnitInventoryStatus);
}

// [SECTION] Browsing, buying and equipping

void ScreenShipyard::SwitchPanelSelectHandler(eDirection direction) {
    if (!_currentUnitInfo || !isInputEnabled()) return;
    const auto& units = UnitDefs::user().unitInfos();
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
    _currentUnitInfo = it->get();
    DefsServices::SendEvent(AnalyticEvent::kShipyardSelectNextUnitKey,
                            {{AnalyticProperties::kUnitIdKey, _currentUnitInfo->id()}});
    RefreshDisplayedUnit();
}

void ScreenShipyard::SwitchPanelPurchaseHandler() {
    if (!_currentUnitInfo || !isInputEnabled()) return;
    if (_currentUnitInventoryStatus == eUnitUserAvailabilityStatus::Locked) {
        QueuePopup("GenericPopupUnitLockedTitle", "GenericPopupUnitLockedDescription",
                   "GenericPopupUnitLockedButton");
        return;
    }
    if (_currentUnitInventoryStatus != eUnitUserAvailabilityStatus::Purchasable) return;
    const UnitUserUnlockInfo* unlock = _currentUnitInfo->unlockInfo();
    if (!unlock || InventoryDefs::IsTakeable(&unlock->acquireCostInfo)) {
        AcquireUnit();
        return;
    }
    QueuePopup("GenericPopupUnitUnaffordableTitle", "GenericPopupUnitUnaffordableDescription",
               "GenericPopupUnitUnaffordableButton");
}

void ScreenShipyard::AcquireUnit() {
    if (!_currentUnitInfo) return;
    InventoryDefs::AcquireUnit(_currentUnitInfo->id(), eInventoryEntrySource::ScreenShipyard);
    // A ship just bought is the one the player sails next.
    InventoryDefs::EquipUnit(_currentUnitInfo->id());
    RefreshDisplayedUnit();
}

void ScreenShipyard::SwitchPanelEquipHandler() {
    if (!_currentUnitInfo || !isInputEnabled() ||
        _currentUnitInventoryStatus != eUnitUserAvailabilityStatus::Selectable)
        return;
    InventoryDefs::EquipUnit(_currentUnitInfo->id());
    RefreshDisplayedUnit();
}

void ScreenShipyard::ButtonBackPressedHandler() {
    if (_isLeaving || !isInputEnabled()) return;
    _isLeaving = true;
    if (ScreenController* screens = App::screen())
        screens->QueueDeactivation(this, std::make_shared<ScreenTransitionEffectTrigger>(),
                                   nullptr);
}

// [SECTION] Popups

void ScreenShipyard::QueuePopup(const std::string& titleId, const std::string& descriptionId,
                                const std::string& buttonId) {
    ScreenGenericPopup::QueueNotice(eTextGeneral::ScreenShipyard, titleId, descriptionId, buttonId);
}

void ScreenShipyard::Reflect(engine::Reflector<ScreenShipyard>& r) {
    r.Name("ScreenShipyard")
        .Field("switchPanel", &ScreenShipyard::_switchPanel)
        .Field("backButton", &ScreenShipyard::_backButton)
        .Operation("ButtonBackPressedHandler", &ScreenShipyard::ButtonBackPressedHandler);
}

}  // namespace varnholt
