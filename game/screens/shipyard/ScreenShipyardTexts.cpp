/*
 * Looks up and assembles the shipyard's strings; the other text helpers build on Get, so a missing
 * text becomes an empty string and never an error.
 */
#include "game/screens/shipyard/ScreenShipyardTexts.h"

#include "game/defs/IInventoryEntryInfo.h"
#include "game/defs/TextDefs.h"
#include "game/ui/ButtonGenericImageAndText.h"

namespace varnholt::ScreenShipyardTexts {

std::string Get(const std::string& id) {
    return TextDefs::GetText(eTextType::General, eTextGeneral::ScreenShipyard, id).value_or("");
}

std::string Format(const std::string& id, std::initializer_list<FormatArg> args) {
    return TextFormat::Format(Get(id), args);
}

std::string PriceText(const IInventoryEntryInfo& price, bool isActive) {
    // A price without a value text still yields its icon, after a single space.
    return price.GetValueText().value_or("") +
           " <sprite name=" + price.GetIconAssetName(isActive, eSize::None) + ">";
}

std::string CostText(const IInventoryEntryInfo* price) {
    // Upgrade prices use the active icon, whatever the button's state.
    return "<sprite name=IconUpArrow> " + (price ? PriceText(*price, true) : Get("ShipCostFree"));
}

void SetButton(ButtonGenericImageAndText* button, bool isActive, const std::string& text) {
    if (!button) return;
    button->SetActive(isActive);
    button->SetText(text);
}

}  // namespace varnholt::ScreenShipyardTexts
