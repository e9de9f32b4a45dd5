/*
 * Presents one ship at a time with the controls that suit it. SetUnit is the entry point: it works
 * out the arrows from the ship's place in the user's unit list, passes the ship to
 * LoadUnitDisplayRenderer for the picture, then turns the availability status into a locked label,
 * a purchase button or an equip button. The renderer instance and the remembered ship pointer are
 * set and cleared together, which lets SetUnit run again for the same ship and refresh only the
 * controls around it.
 */
#include "game/screens/shipyard/ScreenShipyardSwitchPanel.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "game/defs/UnitDefs.h"
#include "game/defs/UnitInfos.h"
#include "game/defs/UnitUserUnlockInfo.h"
#include "game/screens/shipyard/ScreenShipyardTexts.h"

namespace varnholt {

namespace {
// A null object is skipped, so an arrow that isn't linked does not stop the rest of the panel from
// updating.
void SetShown(engine::GameObject* obj, bool shown) {
    if (obj) obj->SetActive(shown);
}
// Switches the whole object that holds the component, not just the component.
void SetShown(engine::Component* component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}
}  // namespace

void ScreenShipyardSwitchPanel::SetUnit(const UnitUserInfo& unitInfo,
                                        eUnitUserAvailabilityStatus inventoryStatus) {
    const auto& units = UnitDefs::user().unitInfos();
    // The ends are recognised by address, so unitInfo has to be the very object the list holds; a
    // copy would match neither end and show both arrows. In a list of one ship both flags are true
    // and both arrows go.
    const bool isFirst = !units.empty() && units.front().get() == &unitInfo;
    const bool isLast = !units.empty() && units.back().get() == &unitInfo;
    SetShown(arrowRightObj(), !isLast);
    SetShown(arrowLeftObj(), !isFirst);
    LoadUnitDisplayRenderer(unitInfo);

    const bool isLocked = inventoryStatus == eUnitUserAvailabilityStatus::Locked;
    // A locked ship counts as for sale too: its purchase button stays visible with the price but
    // is set inactive. Any status other than Locked or Purchasable leads to the equip button
    // instead.
    const bool isForSale = isLocked || inventoryStatus == eUnitUserAvailabilityStatus::Purchasable;
    SetShown(_lockedRequirement.get(), isLocked);
    if (isLocked && _lockedRequirement) _lockedRequirement->SetReputationLevel(unitInfo);
    SetShown(_purchaseButton.get(), isForSale);
    if (isForSale && _purchaseButton) {
        _purchaseButton->SetActive(!isLocked);
        SetPurchaseButtonText(unitInfo, !isLocked);
    }
    SetShown(_equipButton.get(), !isForSale);
    if (!isForSale && _equipButton) {
        const bool isSelected = inventoryStatus == eUnitUserAvailabilityStatus::Selected;
        // The ship already selected keeps its button on screen, inactive and with the selected
        // wording.
        _equipButton->SetActive(!isSelected);
        _equipButton->SetText(ScreenShipyardTexts::Get(isSelected ? "SwitchEquipButtonSelected"
                                                                  : "SwitchEquipButton"));
    }
}

void ScreenShipyardSwitchPanel::LoadUnitDisplayRenderer(const UnitUserInfo& unitInfo) {
    // A redraw of the same ship keeps it turning where it was.
    if (_unitUIRenderer && _shownUnitInfo == &unitInfo) return;
    // Has to run before the pointer is stored, because unloading resets _shownUnitInfo to null.
    UnloadUnitDisplayRenderer();
    _shownUnitInfo = &unitInfo;
    _unitUIRenderer = InstanceHandle<UnitUIRenderer>(
        AssetLoader::InstantiateObject<UnitUIRenderer>(unitInfo.uiRenderTemplateReference()));
    UnitUIRenderer* renderer = _unitUIRenderer.get();
    // Without a renderer the pointer stays set, but the early return above also asks for a
    // renderer, so the next call tries again.
    if (!renderer) return;
    renderer->SetRotationSpeed(kUnitRotationSpeed);
    renderer->SetCameraToDefaultDistance();
    if (_unitRenderImage) _unitRenderImage->SetTexture(renderer->renderTexture());
}

void ScreenShipyardSwitchPanel::UnloadUnitDisplayRenderer() {
    // The image lets go of the texture before the renderer that supplied it is dropped.
    if (_unitRenderImage) _unitRenderImage->SetTexture(nullptr);
    _unitUIRenderer = {};
    _shownUnitInfo = nullptr;
}

void ScreenShipyardSwitchPanel::OnDestroy() { UnloadUnitDisplayRenderer(); }

// Here isActive only picks the look of the price icon; SetUnit sets the button's own state.
void ScreenShipyardSwitchPanel::SetPurchaseButtonText(const UnitUserInfo& unitInfo, bool isActive) {
    if (!_purchaseButton) return;
    const UnitUserUnlockInfo* unlock = unitInfo.unlockInfo();
    // No unlock info or an empty price list both read as free, and the check is what makes front()
    // valid below.
    if (!unlock || unlock->acquireCostInfo.empty()) {
        _purchaseButton->SetText(ScreenShipyardTexts::Get("ShipCostFree"));
        return;
    }
    // Only the first entry of the price is shown.
    _purchaseButton->SetText(
        ScreenShipyardTexts::PriceText(*unlock->acquireCostInfo.front(), isActive));
}

void ScreenShipyardSwitchPanel::Reflect(engine::Reflector<ScreenShipyardSwitchPanel>& r) {
    r.Name("ScreenShipyardSwitchPanel")
        .Field("arrowRightObj", &ScreenShipyardSwitchPanel::_arrowRightObj)
        .Field("arrowLeftObj", &ScreenShipyardSwitchPanel::_arrowLeftObj)
        .Field("unitRenderImage", &ScreenShipyardSwitchPanel::_unitRenderImage)
        .Field("lockedRequirement", &ScreenShipyardSwitchPanel::_lockedRequirement)
        .Field("purchaseButton", &ScreenShipyardSwitchPanel::_purchaseButton)
        .Field("equipButton", &ScreenShipyardSwitchPanel::_equipButton)
        .Operation("ButtonRightPressedHandler",
                   &ScreenShipyardSwitchPanel::ButtonRightPressedHandler)
        .Operation("ButtonLeftPressedHandler", &ScreenShipyardSwitchPanel::ButtonLeftPressedHandler)
        .Operation("ButtonPurchasePressedHandler",
                   &ScreenShipyardSwitchPanel::ButtonPurchasePressedHandler)
        .Operation("ButtonEquipPressedHandler",
                   &ScreenShipyardSwitchPanel::ButtonEquipPressedHandler);
}

}  // namespace varnholt
