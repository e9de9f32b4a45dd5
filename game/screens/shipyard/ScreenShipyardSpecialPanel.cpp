/*
 * Fills the special tab for one ship and passes on presses of its level row. Awake finds the row
 * among the children and sets the texts that do not depend on the ship; SetUnit then refreshes the
 * row, the icon and the special's texts. The row's event is subscribed to between OnEnable and
 * OnDisable, so the panel relays level presses only in that time.
 */
#include "game/screens/shipyard/ScreenShipyardSpecialPanel.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/defs/InventoryDefs.h"
#include "game/defs/TextDefs.h"
#include "game/defs/UnitInfos.h"
#include "game/screens/shipyard/ScreenShipyardLevel.h"
#include "game/screens/shipyard/ScreenShipyardTexts.h"
#include "game/ui/UiSprites.h"

namespace varnholt {

namespace {
// A missing text becomes an empty string, so a gap in the text data shows as a blank label.
std::string SpecialText(const std::string& id, const char* subId) {
    return TextDefs::GetText(eTextType::UnitSpecial, id, subId).value_or("");
}
// Lets the callers skip the null check for labels that are not assigned.
void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}
}  // namespace

void ScreenShipyardSpecialPanel::Awake() {
    _level = gameObject()->GetComponentInChildren<ScreenShipyardLevel>(true);
    if (_tabStatsButton) _tabStatsButton->SetText(ScreenShipyardTexts::Get("StatPanelTitle"));
    SetText(_tabSpecialTitleText, ScreenShipyardTexts::Get("SpecialPanelTitle"));
    SetText(_rechargeTitleText, ScreenShipyardTexts::Get("SpecialPanelRechargeRateTitle"));
}

// The row is looked up in Awake, so that must have run before this for the subscription to be
// made.
void ScreenShipyardSpecialPanel::OnEnable() {
    if (_level)
        _levelPressed = {_level->levelUpButtonPressedEvent,
                         [this](eUnitUserLevelAvailabilityStatus status) {
                             unitLevelUpSelectedEvent.Invoke(status);
                         }};
}

void ScreenShipyardSpecialPanel::OnDisable() { _levelPressed.Reset(); }

// Drops the image's reference to the icon sprite when the panel is destroyed.
void ScreenShipyardSpecialPanel::OnDestroy() {
    if (_iconImage) _iconImage->SetSprite(nullptr);
}

void ScreenShipyardSpecialPanel::SetUnit(const UnitUserInfo& unitInfo) {
    if (_level) _level->SetUp(unitInfo);
    SetIcon(unitInfo);
    const UnitSpecialUserInfo* special = unitInfo.specialInfo();
    // A ship without a special gets the "General" texts in all three labels, so nothing from the
    // ship shown before stays behind.
    if (!special) {
        SetText(_titleText, SpecialText("General", "Title"));
        SetText(_descriptionText, SpecialText("General", "Description"));
        SetText(_rechargeValueText, SpecialText("General", "RechargeRate"));
        return;
    }
    SetText(_titleText, SpecialText(special->id(), "Title"));
    SetText(_rechargeValueText, ScreenShipyardTexts::Format("SpecialPanelRechargeRateValue",
                                                            {special->rechargeRate()}));
    // The stat text is computed for the ship's current level, so a level-up changes the
    // description and SetUnit must be called again.
    SetText(_descriptionText,
            SpecialText(special->id(), "Description") + "\n\n" +
                special->GetDescriptionStatText(InventoryDefs::GetUnitLevel(unitInfo.id())));
}

void ScreenShipyardSpecialPanel::SetIcon(const UnitUserInfo& unitInfo) {
    if (!_iconImage) return;
    const UnitSpecialUserInfo* special = unitInfo.specialInfo();
    // The sprite is null both when the ship has no special and when the lookup finds nothing for
    // the address.
    engine::ui::SpriteRef sprite =
        special ? FindUiSprite(special->iconSpriteReference().address) : nullptr;
    _iconImage->SetSprite(sprite);
    // Hides the whole icon object when there is no sprite, and shows it again for the next ship
    // that has one.
    _iconImage->gameObject()->SetActive(sprite != nullptr);
    // Sizing follows the sprite just set, so it comes after SetSprite and is skipped without one.
    if (sprite) _iconImage->SetNativeSize();
}

void ScreenShipyardSpecialPanel::Reflect(engine::Reflector<ScreenShipyardSpecialPanel>& r) {
    r.Name("ScreenShipyardSpecialPanel")
        .Field("tabStatsButton", &ScreenShipyardSpecialPanel::_tabStatsButton)
        .Field("tabSpecialTitleText", &ScreenShipyardSpecialPanel::_tabSpecialTitleText)
        .Field("iconImage", &ScreenShipyardSpecialPanel::_iconImage)
        .Field("titleText", &ScreenShipyardSpecialPanel::_titleText)
        .Field("descriptionText", &ScreenShipyardSpecialPanel::_descriptionText)
        .Field("rechargeTitleText", &ScreenShipyardSpecialPanel::_rechargeTitleText)
        .Field("rechargeValueText", &ScreenShipyardSpecialPanel::_rechargeValueText)
        .Operation("TabStatsButtonPressedHandler",
                   &ScreenShipyardSpecialPanel::TabStatsButtonPressedHandler);
}

}  // namespace varnholt
