/*
 * Registers five component types with the engine by their C++ type. A new platform component that
 * stored scenes should be able to name needs its own line here.
 */
#include "game/platform/PlatformTypes.h"

#include "engine/assets/reflection.h"
#include "game/platform/LocalNotificationController.h"
#include "game/platform/input/UIInputJoystick.h"
#include "game/platform/input/UIInputJoystickCanvas.h"

namespace varnholt {

void RegisterPlatformTypes() {
    engine::RegisterType<LocalNotificationsManager>();
    engine::RegisterType<LocalNotificationController>();
    engine::RegisterType<UIInputJoystick>();
    engine::RegisterType<UIInputJoystickCanvas>();
    engine::RegisterType<UIInputCanvasButton>();
}

}  // namespace varnholt
