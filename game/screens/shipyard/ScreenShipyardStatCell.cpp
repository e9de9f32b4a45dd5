/*
 * Shows one stat of a ship: its value, its bar with the lock marker, and the button to the next
 * stat level. SetUp reads the player's stat level, stores the status of the level after it and
 * lets that status decide the button's content and whether the marker may appear. SetUpFillBar
 * places bar, fill and marker as fractions of the same holder width, so they line up with one
 * another. The stored status is what a press reports, so SetUp must run again after each change.
 */
#include "game/screens/shipyard/ScreenShipyardStatCell.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/defs/InventoryDefs.h"
#include "game/defs/InventoryEnums.h"
#include "game/defs/TextDefs.h"
#include "game/defs/UnitDefs.h"
#include "game/defs/UnitInfos.h"
#include "game/defs/UnitStatInfos.h"
#include "game/screens/shipyard/ScreenShipyardTexts.h"

namespace varnholt {

namespace {
// Share of the general stat maximum that a stat level reaches, or 0 when the ship has no such
// level.
float BarFraction(const UnitUserInfo& unitInfo, eUnitPlayerStatType statType, int statLevel) {
    const UnitStatLevelInfo* info = unitInfo.GetStatLevelInfo(statType, statLevel);
    return info ? info->GetDisplayPercentageAgainstStatMax() : 0.f;
}
}  // namespace

void ScreenShipyardStatCell::SetUp(const UnitUserInfo& unitInfo) {
    const int statLevel = InventoryDefs::GetUnitStatLevel(unitInfo.id(), _statType);
    _levelAvailabilityStatus = UnitDefs::user().GetUnitStatLevelAvailabilityStatus(
        unitInfo.id(), _statType, statLevel + 1);
    // The text key is made from the stat's name, so a type whose string is Health looks up
    // "StatHealthName"; a missing text leaves the title blank.
    if (_titleText)
        _titleText->SetText(
            TextDefs::GetText(eTextType::Unit, "General",
                              TextFormat::Format("Stat{0}Name", {ToString(_statType)}))
                .value_or(""));
    if (_valueText) {
        const UnitStatLevelInfo* current = unitInfo.GetStatLevelInfo(_statType, statLevel);
        _valueText->SetText(
            TextFormat::Format("{0}", {current ? current->GetDisplayValue() : 0.f}));
    }

    // Null past the last stat level; the cost text then gets a null cost and the required ship
    // level falls back to 0.
    const UnitStatLevelInfo* next = unitInfo.GetStatLevelInfo(_statType, statLevel + 1);
    const auto costText = [next] {
        return ScreenShipyardTexts::CostText(next ? next->acquireCostInfo.get() : nullptr);
    };
    using ScreenShipyardTexts::SetButton;
    ButtonGenericImageAndText* button = _levelUpButton.get();
    using Status = eUnitStatUserAvailabilityStatus;
    switch (_levelAvailabilityStatus) {
        // A ship the player does not own shows its bar without the marker, since no ship level is
        // holding the stat back yet.
        case Status::UnitLocked:
            SetUpFillBar(unitInfo, statLevel, false);
            SetButton(button, false, ScreenShipyardTexts::kPadlockSprite);
            break;
        case Status::UnitNotAcquired:
            SetUpFillBar(unitInfo, statLevel, false);
            SetButton(button, false, costText());
            break;
        // The next stat level needs a higher ship level, so the button names that level instead of
        // a cost.
        case Status::UnitLevelLocked:
            SetUpFillBar(unitInfo, statLevel, true);
            SetButton(button, false,
                      ScreenShipyardTexts::Format("StatCellLevelUpButtonLevelUpUnit",
                                                  {ScreenShipyardTexts::kPadlockSprite,
                                                   next ? next->requirementUnitLevel : 0}));
            break;
        // The marker is allowed here too: the next level is open, but a later one may still be
        // held back by the ship's level.
        case Status::NotAffordable:
        case Status::Purchasable:
            SetUpFillBar(unitInfo, statLevel, true);
            SetButton(button, true, costText());
            break;
        // No level is left to lock, so the marker is hidden.
        case Status::MaxLevel:
            SetUpFillBar(unitInfo, statLevel, false);
            SetButton(button, false, ScreenShipyardTexts::Get("StatCellLevelUpButtonMaxLevel"));
            break;
        // Other statuses touch neither bar nor button, which keep what the previous ship or level
        // gave them.
        default: break;
    }
}

void ScreenShipyardStatCell::SetUpFillBar(const UnitUserInfo& unitInfo, int statLevel,
                                          bool showPadlock) {
    // Without a holder the width is 0, which collapses the bar and puts the marker at x 0.
    const float holderWidth = _fillBarHolder ? _fillBarHolder->rect().width : 0.f;
    // A ship whose stat tops out below the general scale gets a shorter bar.
    const float maxValue = BarFraction(unitInfo, _statType, unitInfo.GetStatLevelMax(_statType));
    if (_fillBar) {
        // With a stat maximum of 0.8 and a holder 500 wide, the bar becomes 400 wide; its height
        // is kept.
        if (auto* bar = _fillBar->GetComponent<engine::ui::RectTransform>())
            bar->SetSize({maxValue * holderWidth, bar->rect().height});
        // Both numbers are on the general scale, not relative to the shortened bar, so the maximum
        // goes along with the current fraction.
        _fillBar->SetFill(BarFraction(unitInfo, _statType, statLevel), maxValue);
    }
    if (!_levelLockTrans) return;
    // 0 stands for no marker, either because the caller ruled it out or because no stat level is
    // locked at this ship level.
    const int lockedLevel = showPadlock ? unitInfo.GetFirstLockedStatLevel(
                                              _statType, InventoryDefs::GetUnitLevel(unitInfo.id()))
                                        : 0;
    _levelLockTrans->gameObject()->SetActive(lockedLevel > 0);
    if (lockedLevel <= 0) return;
    // The marker stands at the end of the last level the ship's level allows.
    engine::Vector2 position = _levelLockTrans->anchoredPosition();
    // If level 4 is the first locked one and level 3 reaches 0.6 of the scale, a 500 wide holder
    // puts the marker at x 300. Only x changes, so the authored height stays.
    position.x = BarFraction(unitInfo, _statType, lockedLevel - 1) * holderWidth;
    _levelLockTrans->SetAnchoredPosition(position);
    // The label gives the ship level that opens the locked stat level, not the stat level itself.
    const UnitStatLevelInfo* locked = unitInfo.GetStatLevelInfo(_statType, lockedLevel);
    if (_levelLockText)
        _levelLockText->SetText(ScreenShipyardTexts::Format(
            "StatCellLevelValue",
            {TextFormat::Format("<size=40>{0}", {locked ? locked->requirementUnitLevel : 0})}));
}

// The stat type has no setter, so a row gets its stat through the "statType" field; left unset it
// stays None.
void ScreenShipyardStatCell::Reflect(engine::Reflector<ScreenShipyardStatCell>& r) {
    r.Name("ScreenShipyardStatCell")
        .Field("titleText", &ScreenShipyardStatCell::_titleText)
        .Field("valueText", &ScreenShipyardStatCell::_valueText)
        .Field("fillBarHolder", &ScreenShipyardStatCell::_fillBarHolder)
        .Field("fillBar", &ScreenShipyardStatCell::_fillBar)
        .Field("levelLockTrans", &ScreenShipyardStatCell::_levelLockTrans)
        .Field("levelLockText", &ScreenShipyardStatCell::_levelLockText)
        .Field("levelUpButton", &ScreenShipyardStatCell::_levelUpButton)
        .Field("statType", &ScreenShipyardStatCell::_statType)
        .Operation("LevelUpButtonPressedHandler",
                   &ScreenShipyardStatCell::LevelUpButtonPressedHandler);
}

}  // namespace varnholt
