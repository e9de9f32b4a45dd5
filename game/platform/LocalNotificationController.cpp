#include "game/platform/LocalNotificationController.h"

#include "engine/assets/reflection.h"
#include "game/app/DebugEx.h"
#include "game/app/DebugLoggerChannels.h"

namespace varnholt {

void LocalNotificationController::DoApplicationFocus(bool hasFocus) {
    _hasFocus = hasFocus;
    DebugEx::Log(std::string("LocalNotificationController: DoApplicationFocus(") +
                 (hasFocus ? "True" : "False") + ")");
}

void LocalNotificationController::SchedulePlayReminder() {
    if (_playReminderPending) DebugEx::Log("LocalNotificationController: CancelNotification(1)");
    _playReminderPending = true;
    DebugEx::Log(
        "LocalNotificationController: SchedulePlayReminder() - \"Battle awaits...\" in 24 hours "
        "on " +
        kDefaultChannelId + " (no notification service on this platform)");
}

void LocalNotificationController::DismissAllNotifications() {
    DebugEx::Log("LocalNotificationController: DismissAllNotifications()");
}

void LocalNotificationController::Reflect(engine::Reflector<LocalNotificationController>& r) {
    r.Name("LocalNotificationController");
}

}  // namespace varnholt
