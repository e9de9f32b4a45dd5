#include "game/screens/shipyard/ScreenShipyardSwitchPanel.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/defs/TextDefs.h"
#include "game/defs/UnitDefs.h"
#include "game/defs/UnitInfos.h"
#include "game/defs/UnitUserUnlockInfo.h"

namespace varnholt {

namespace {
void SetShown(engine::GameObject* obj, bool shown) {
    if (obj) obj->SetActive(shown);
}
void SetShown(engine::Component* component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}
std::string ShipyardText(const char* id) {
    return TextDefs::GetText(eTextType::General, eTextGeneral::ScreenShipyard, id).value_or("");
}
}  // namespace

void ScreenShipyardSwitchPanel::SetUnit(const UnitUserInfo& unitInfo,
                                        eUnitUserAvailabilityStatus inventoryStatus) {
    const auto& units = UnitDefs::user().unitInfos();
    const bool isFirst = !units.empty() && units.front().get() == &unitInfo;
    const bool isLast = !units.empty() && units.back().get() == &unitInfo;
    SetShown(arrowRightObj(), !isLast);
    SetShown(arrowLeftObj(), !isFirst);
    LoadUnitDisplayRenderer(unitInfo);

    const bool isLocked = inventoryStatus == eUnitUserAvailabilityStatus::Locked;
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
        _equipButton->SetActive(!isSelected);
        _equipButton->SetText(
            ShipyardText(isSelected ? "SwitchEquipButtonSelected" : "SwitchEquipButton"));
    }
}

void ScreenShipyardSwitchPanel::LoadUnitDisplayRenderer(const UnitUserInfo& unitInfo) {
    UnloadUnitDisplayRenderer();
    engine::Transform* holder = _unitModelsHolder.get();
    engine::Transform* model = holder ? holder->Find(unitInfo.id()) : nullptr;
    if (!model) return;
    _shownUnitModel = model->gameObject();
    model->SetLocalEulerAngles({0.f, 0.f, 0.f});
    _shownUnitModel->SetActive(true);
}

void ScreenShipyardSwitchPanel::UnloadUnitDisplayRenderer() {
    SetShown(_shownUnitModel, false);
    _shownUnitModel = nullptr;
}

void ScreenShipyardSwitchPanel::Update() {
    if (_shownUnitModel)
        _shownUnitModel->transform().Rotate(
            {0.f, engine::Time::deltaTime() * kUnitRotationSpeed, 0.f}, engine::Space::World);
}

void ScreenShipyardSwitchPanel::OnDestroy() { UnloadUnitDisplayRenderer(); }

void ScreenShipyardSwitchPanel::SetPurchaseButtonText(const UnitUserInfo& unitInfo, bool isActive) {
    if (!_purchaseButton) return;
    const UnitUserUnlockInfo* unlock = unitInfo.unlockInfo();
    if (!unlock || unlock->acquireCostInfo.empty()) {
        _purchaseButton->SetText(ShipyardText("ShipCostFree"));
        return;
    }
    // Only the first entry of the price is shown.
    const IInventoryEntryInfo& price = *unlock->acquireCostInfo.front();
    _purchaseButton->SetText(price.GetValueText().value_or("") + " <sprite name=" +
                             price.GetIconAssetName(isActive, eSize::None) + ">");
}

void ScreenShipyardSwitchPanel::Reflect(engine::Reflector<ScreenShipyardSwitchPanel>& r) {
    r.Name("ScreenShipyardSwitchPanel")
        .Field("arrowRightObj", &ScreenShipyardSwitchPanel::_arrowRightObj)
        .Field("arrowLeftObj", &ScreenShipyardSwitchPanel::_arrowLeftObj)
        .Field("unitModelsHolder", &ScreenShipyardSwitchPanel::_unitModelsHolder)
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
