#include "game/platform/LocalNotificationController.h"

#include "engine/core/log.h"

namespace varnholt {

void LocalNotificationController::DoApplicationFocus(bool hasFocus) {
    _hasFocus = hasFocus;
    engine::Log::Info(std::string("LocalNotificationController: DoApplicationFocus(") +
                      (hasFocus ? "True" : "False") + ")");
}

void LocalNotificationController::SchedulePlayReminder() {
    if (_playReminderPending)
        engine::Log::Info("LocalNotificationController: CancelNotification(1)");
    _playReminderPending = true;
    engine::Log::Info(
        "LocalNotificationController: SchedulePlayReminder() - \"Battle awaits...\" in 24 hours "
        "on " +
        kDefaultChannelId + " (no notification service on this platform)");
}

void LocalNotificationController::DismissAllNotifications() {
    engine::Log::Info("LocalNotificationController: DismissAllNotifications()");
}

}  // namespace varnholt
