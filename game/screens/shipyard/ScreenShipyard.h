// The shipyard: browse the player's ships in their authored order, buy one (it is equipped at
// once) or equip one already owned, raise the ship's level and its stats, and read about its
// special. A press that cannot be honoured explains itself in a generic popup; the shown ship
// is redrawn after every change and when a popup closes.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/fwd.h"
#include "engine/core/event.h"
#include "game/defs/UnitEnums.h"
#include "game/screens/ScreenBase.h"
#include "game/screens/ScreenElementTransition.h"
#include "game/screens/topbar/PlayerInfoTopBarUIMainButton.h"

namespace varnholt {

class PlayerInfoTopBarUI;
class ScreenShipyardSpecialPanel;
class ScreenShipyardStatsPanel;
class ScreenShipyardSwitchPanel;
class UnitUserInfo;

class ScreenShipyardInitialiseData : public IScreenInitialiseData {
public:
    std::string startUnitId;
};

class ScreenShipyard : public ScreenBase {
public:
    eScreenType screenType() const override { return eScreenType::Shipyard; }
    void SetUp(std::shared_ptr<IScreenInitialiseData> initialiseData) override;

    void RefreshDisplayedUnit();
    void SetDisplayedUnit(const UnitUserInfo* startingUnitInfo,
                          eUnitUserAvailabilityStatus unitInventoryStatus);
    void AcquireUnit();
    void AcquireNextUnitLevel();
    void AcquireNextUnitStatLevel(eUnitPlayerStatType statType);
    void DisplayStatsPanel();
    void DisplaySpecialPanel();

    void SwitchPanelSelectHandler(eDirection direction);
    void SwitchPanelPurchaseHandler();
    void SwitchPanelEquipHandler();
    void StatsPanelSpecialSelectedHandler(bool isActive);
    void SpecialPanelStatsSelectedHandler();
    void UnitLevelUpSelectedHandler(eUnitUserLevelAvailabilityStatus status);
    void StatLevelUpSelectedHandler(eUnitPlayerStatType statType,
                                    eUnitStatUserAvailabilityStatus status);

    const UnitUserInfo* currentUnitInfo() const { return _currentUnitInfo; }
    eUnitUserAvailabilityStatus currentUnitInventoryStatus() const {
        return _currentUnitInventoryStatus;
    }
    PlayerInfoTopBarUI* playerInfoTopBar() const { return _playerInfoTopBar.get(); }
    // The top bar's main button, which leaves for the hub.
    PlayerInfoTopBarUIMainButton* backButton() const;
    ScreenShipyardSwitchPanel* switchPanel() const { return _switchPanel.get(); }
    ScreenShipyardStatsPanel* statsPanel() const { return _statsPanel.get(); }
    ScreenShipyardSpecialPanel* specialPanel() const { return _specialPanel.get(); }

    static void Reflect(engine::Reflector<ScreenShipyard>& r);

protected:
    void Awake() override;
    void UncachePre() override;
    engine::Task<void> Load() override;
    engine::Task<void> Unload() override;

private:
    bool CanAct() const { return _currentUnitInfo && isInputEnabled(); }
    void QueuePopup(const std::string& caseId);

    std::shared_ptr<ScreenShipyardInitialiseData> _initialiseData;
    engine::Ref<PlayerInfoTopBarUI> _playerInfoTopBar;
    engine::Ref<ScreenShipyardSwitchPanel> _switchPanel;
    engine::Ref<ScreenShipyardStatsPanel> _statsPanel;
    engine::Ref<ScreenShipyardSpecialPanel> _specialPanel;
    const UnitUserInfo* _currentUnitInfo = nullptr;
    eUnitUserAvailabilityStatus _currentUnitInventoryStatus = eUnitUserAvailabilityStatus::None;
    engine::ScopedSubscription<eDirection> _selectSubscription;
    engine::ScopedSubscription<> _purchaseSubscription, _equipSubscription,
        _statsSelectedSubscription;
    engine::ScopedSubscription<bool> _specialSelectedSubscription;
    engine::ScopedSubscription<eUnitUserLevelAvailabilityStatus> _statsLevelUpSubscription,
        _specialLevelUpSubscription;
    engine::ScopedSubscription<eUnitPlayerStatType, eUnitStatUserAvailabilityStatus>
        _statLevelUpSubscription;
};

}  // namespace varnholt
