// The shipyard's own texts, the price labels its buttons share and how a button reads one.
#pragma once

#include <initializer_list>
#include <string>

#include "game/app/TextFormat.h"

namespace varnholt {

class ButtonGenericImageAndText;
class IInventoryEntryInfo;

namespace ScreenShipyardTexts {

inline constexpr const char* kPadlockSprite = "<sprite name=IconPadlock>";

// (General, ScreenShipyard, id), empty when missing.
std::string Get(const std::string& id);
// That text used as a format.
std::string Format(const std::string& id, std::initializer_list<FormatArg> args);
// "<value> <sprite name=<icon>>" of one price entry (the icon active or not).
std::string PriceText(const IInventoryEntryInfo& price, bool isActive);
// The up arrow before the price of an upgrade; a missing price reads free.
std::string CostText(const IInventoryEntryInfo* price);
// The button's look (active or not) and its text.
void SetButton(ButtonGenericImageAndText* button, bool isActive, const std::string& text);

}  // namespace ScreenShipyardTexts

}  // namespace varnholt
