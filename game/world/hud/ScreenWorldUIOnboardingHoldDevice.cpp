/*
 * Fills in the hint's wording once, at start, from the general texts.
 */
#include "game/world/hud/ScreenWorldUIOnboardingHoldDevice.h"

#include "engine/assets/reflection.h"
#include "engine/ui/text.h"
#include "game/defs/TextDefs.h"

namespace varnholt {

void ScreenWorldUIOnboardingHoldDevice::Reflect(
    engine::Reflector<ScreenWorldUIOnboardingHoldDevice>& r) {
    r.Name("ScreenWorldUIOnboardingHoldDevice")
        .Field("text", &ScreenWorldUIOnboardingHoldDevice::_text);
}

void ScreenWorldUIOnboardingHoldDevice::Start() {
    // With no text object assigned nothing happens, and a wording that is not found leaves the
    // hint blank.
    if (engine::ui::Text* text = _text.get())
        text->SetText(
            TextDefs::GetText(eTextType::General, eTextGeneral::ScreenWorld, "HoldDeviceTitle")
                .value_or(""));
}

}  // namespace varnholt
