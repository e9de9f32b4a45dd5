// The shipyard: browse the player's ships in their authored order, buy one (it is equipped at
// once) or equip one already owned. A press that cannot be honoured explains itself in a
// generic popup; the shown ship is redrawn after every change and when a popup closes.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/fwd.h"
#include "engine/core/event.h"
#include "game/defs/UnitEnums.h"
#include "game/screens/ScreenBase.h"
#include "game/screens/ScreenElementTransition.h"
#include "game/ui/ButtonGenericImage.h"

namespace varnholt {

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

    void SwitchPanelSelectHandler(eDirection direction);
    void SwitchPanelPurchaseHandler();
    void SwitchPanelEquipHandler();
    void ButtonBackPressedHandler();

    const UnitUserInfo* currentUnitInfo() const { return _currentUnitInfo; }
    eUnitUserAvailabilityStatus currentUnitInventoryStatus() const {
        return _currentUnitInventoryStatus;
    }
    ScreenShipyardSwitchPanel* switchPanel() const { return _switchPanel.get(); }
    ButtonGenericImage* backButton() const { return _backButton.get(); }

    static void Reflect(engine::Reflector<ScreenShipyard>& r);

protected:
    void UncachePre() override;
    engine::Task<void> Load() override;
    engine::Task<void> Unload() override;

private:
    void QueuePopup(const std::string& titleId, const std::string& descriptionId,
                    const std::string& buttonId);

    std::shared_ptr<ScreenShipyardInitialiseData> _initialiseData;
    engine::Ref<ScreenShipyardSwitchPanel> _switchPanel;
    engine::Ref<ButtonGenericImage> _backButton;
    const UnitUserInfo* _currentUnitInfo = nullptr;
    eUnitUserAvailabilityStatus _currentUnitInventoryStatus = eUnitUserAvailabilityStatus::None;
    engine::SubscriptionId _selectSubscription = 0, _purchaseSubscription = 0,
                           _equipSubscription = 0;
    bool _isLeaving = false;
};

}  // namespace varnholt
