/*
 * Writes a ship's name, title and level into the texts and prepares the button to the next level.
 * SetUp reads the player's level of the ship once, then works with level + 1 for the status, the
 * cost and the reputation figure. The status both selects the button's content and is stored for
 * the press handler, so SetUp has to run again whenever the level or the player's means change.
 */
#include "game/screens/shipyard/ScreenShipyardLevel.h"

#include "engine/assets/reflection.h"
#include "engine/ui/text.h"
#include "game/defs/InventoryDefs.h"
#include "game/defs/TextDefs.h"
#include "game/defs/UnitDefs.h"
#include "game/defs/UnitInfos.h"
#include "game/defs/UnitUserUnlockInfo.h"
#include "game/screens/shipyard/ScreenShipyardTexts.h"

namespace varnholt {

void ScreenShipyardLevel::SetUp(const UnitUserInfo& unitInfo) {
    const int level = InventoryDefs::GetUnitLevel(unitInfo.id());
    // For a ship at level 3 this asks about level 4. The press handler sends the stored answer
    // without asking again, so it is as old as the last SetUp.
    _levelAvailabilityStatus =
        UnitDefs::user().GetUnitLevelAvailabilityStatus(unitInfo.id(), level + 1);
    // A ship without a name text shows its raw id.
    if (_unitNameText)
        _unitNameText->SetText(
            TextDefs::GetText(eTextType::Unit, unitInfo.id(), "Name").value_or(unitInfo.id()));
    if (_unitTitleText) _unitTitleText->SetText(ScreenShipyardTexts::Get("LevelUnitTitle"));
    if (_unitLevelText)
        _unitLevelText->SetText(ScreenShipyardTexts::Format(
            "LevelShipValue", {TextFormat::Format("<size=60>{0}", {level})}));

    const UnitUserUnlockInfo* unlock = unitInfo.unlockInfo();
    // Null when the ship has no unlock info, in which case the cost text is built from a null cost
    // and the reputation figure below is 0.
    const UnitUserLevelInfo* next = unlock ? unlock->GetLevelInfo(level + 1) : nullptr;
    const auto costText = [next] {
        return ScreenShipyardTexts::CostText(next ? next->acquireCostInfo.get() : nullptr);
    };
    using ScreenShipyardTexts::SetButton;
    ButtonGenericImageAndText* button = _levelUpButton.get();
    using Status = eUnitUserLevelAvailabilityStatus;
    switch (_levelAvailabilityStatus) {
        case Status::UnitLocked:
            SetButton(button, false, ScreenShipyardTexts::kPadlockSprite);
            break;
        case Status::UnitNotAcquired: SetButton(button, false, costText()); break;
        case Status::ReputationLevelLocked:
            SetButton(button, false,
                      TextFormat::Format("<sprite name={0}> <sprite name={1}> {2}",
                                         {"IconPadlock", "IconReputation",
                                          next ? next->requirementReputationLevel : 0}));
            break;
        // Both statuses pass true and the same cost text, so a press on a level the player cannot
        // afford is told apart only by the status it reports.
        case Status::NotAffordable:
        case Status::Purchasable: SetButton(button, true, costText()); break;
        case Status::MaxLevel:
            SetButton(button, false, ScreenShipyardTexts::Get("LevelButtonMaxLevel"));
            break;
        // Any other status, None included, leaves the button as the previous SetUp left it.
        default: break;
    }
}

void ScreenShipyardLevel::Reflect(engine::Reflector<ScreenShipyardLevel>& r) {
    r.Name("ScreenShipyardLevel")
        .Field("unitNameText", &ScreenShipyardLevel::_unitNameText)
        .Field("unitTitleText", &ScreenShipyardLevel::_unitTitleText)
        .Field("unitLevelText", &ScreenShipyardLevel::_unitLevelText)
        .Field("levelUpButton", &ScreenShipyardLevel::_levelUpButton)
        .Operation("LevelUpButtonPressedHandler",
                   &ScreenShipyardLevel::LevelUpButtonPressedHandler);
}

}  // namespace varnholt
