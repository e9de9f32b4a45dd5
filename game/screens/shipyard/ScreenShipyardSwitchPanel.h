// The ship browser: arrows to the neighbouring ships (hidden at either end), the ship's model
// turning slowly, and by the ship's availability its locked label, purchase button with its
// price or equip button. Presses are raised as events for the screen to act on.
#pragma once

#include <string>

#include "engine/assets/fwd.h"
#include "engine/assets/transform_ref.h"
#include "engine/core/event.h"
#include "game/defs/UnitEnums.h"
#include "game/screens/ScreenElementTransition.h"
#include "game/screens/shipyard/ScreenShipyardLockedRequirement.h"
#include "game/ui/ButtonGenericImageAndText.h"

namespace varnholt {

class UnitUserInfo;

class ScreenShipyardSwitchPanel : public engine::Component {
public:
    static constexpr float kUnitRotationSpeed = 10.f;

    engine::Event<eDirection> selectEvent;
    engine::Event<> purchaseEvent;
    engine::Event<> equipEvent;

    void SetUnit(const UnitUserInfo& unitInfo, eUnitUserAvailabilityStatus inventoryStatus);
    void LoadUnitDisplayRenderer(const UnitUserInfo& unitInfo);
    void UnloadUnitDisplayRenderer();
    void SetPurchaseButtonText(const UnitUserInfo& unitInfo, bool isActive);

    void ButtonRightPressedHandler() { selectEvent.Invoke(eDirection::Right); }
    void ButtonLeftPressedHandler() { selectEvent.Invoke(eDirection::Left); }
    void ButtonPurchasePressedHandler() { purchaseEvent.Invoke(); }
    void ButtonEquipPressedHandler() { equipEvent.Invoke(); }

    engine::GameObject* arrowRightObj() const { return _arrowRightObj.object.get(); }
    engine::GameObject* arrowLeftObj() const { return _arrowLeftObj.object.get(); }
    ScreenShipyardLockedRequirement* lockedRequirement() const { return _lockedRequirement.get(); }
    ButtonGenericImageAndText* purchaseButton() const { return _purchaseButton.get(); }
    ButtonGenericImageAndText* equipButton() const { return _equipButton.get(); }
    // The model of the ship shown, or nothing.
    engine::GameObject* shownUnitModel() const { return _shownUnitModel; }

    static void Reflect(engine::Reflector<ScreenShipyardSwitchPanel>& r);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    engine::TransformRef _arrowRightObj;
    engine::TransformRef _arrowLeftObj;
    // One child per ship, named by the ship's id; only the shown ship's is active.
    engine::TransformRef _unitModelsHolder;
    engine::Ref<ScreenShipyardLockedRequirement> _lockedRequirement;
    engine::Ref<ButtonGenericImageAndText> _purchaseButton;
    engine::Ref<ButtonGenericImageAndText> _equipButton;
    engine::GameObject* _shownUnitModel = nullptr;
};

}  // namespace varnholt
