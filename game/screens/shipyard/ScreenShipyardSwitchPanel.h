// The ship browser: arrows to the neighbouring ships (hidden at either end), the ship drawn by
// its own model renderer turning slowly, and by the ship's availability its locked label,
// purchase button with its price or equip button. Presses are raised as events for the screen
// to act on.
#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/fwd.h"
#include "engine/assets/transform_ref.h"
#include "engine/core/event.h"
#include "engine/ui/fwd.h"
#include "game/app/InstanceHandle.h"
#include "game/defs/UnitEnums.h"
#include "game/screens/ScreenElementTransition.h"
#include "game/screens/shipyard/ScreenShipyardLockedRequirement.h"
#include "game/ui/ButtonGenericImageAndText.h"
#include "game/ui/UnitUIRenderer.h"

namespace varnholt {

class UnitUserInfo;

class ScreenShipyardSwitchPanel : public engine::Component {
public:
    static constexpr int32_t kUnitRotationSpeed = 10;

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
    engine::ui::RawImage* unitRenderImage() const { return _unitRenderImage.get(); }
    // The renderer of the ship shown, or nothing.
    UnitUIRenderer* unitUIRenderer() const { return _unitUIRenderer.get(); }

    static void Reflect(engine::Reflector<ScreenShipyardSwitchPanel>& r);

protected:
    void OnDestroy() override;

private:
    engine::TransformRef _arrowRightObj;
    engine::TransformRef _arrowLeftObj;
    engine::Ref<engine::ui::RawImage> _unitRenderImage;
    engine::Ref<ScreenShipyardLockedRequirement> _lockedRequirement;
    engine::Ref<ButtonGenericImageAndText> _purchaseButton;
    engine::Ref<ButtonGenericImageAndText> _equipButton;
    InstanceHandle<UnitUIRenderer> _unitUIRenderer;
    const UnitUserInfo* _shownUnitInfo = nullptr;
};

}  // namespace varnholt
