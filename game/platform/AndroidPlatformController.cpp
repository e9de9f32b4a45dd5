#include "game/platform/AndroidPlatformController.h"

#include "engine/system/display.h"

namespace varnholt {

eDeviceType AndroidPlatformController::GetDeviceType() {
    const engine::DisplayState& display = engine::Display::state();
    return GetDeviceTypeBySize(display.screenWidth, display.screenHeight, display.dpi);
}

void AndroidPlatformController::Awake() {
    PlatformController::Awake();
    SetUpSharing();
}

}  // namespace varnholt
