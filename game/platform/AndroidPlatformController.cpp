/*
 * Classifies the device by its current screen size and density, and extends the base start-up with
 * sharing, which needs the base step first.
 */
#include "game/platform/AndroidPlatformController.h"

#include "engine/system/display_settings.h"
#include "engine/system/screen.h"

namespace varnholt {

eDeviceType AndroidPlatformController::GetDeviceType() {
    return GetDeviceTypeBySize(engine::Screen::width(), engine::Screen::height(),
                               engine::Screen::dpi());
}

void AndroidPlatformController::Awake() {
    PlatformController::Awake();
    SetUpSharing();
}

}  // namespace varnholt
