// The game-facing local-notification service. This desktop build has no notification service
// to hand reminders to, so the operations keep the pending reminder and log what they would
// ask of one; nothing is shown.
#pragma once

#include <optional>
#include <string>

#include "engine/assets/fwd.h"
#include "engine/core/component.h"

namespace varnholt {

class LocalNotificationController : public engine::Component {
public:
    static inline const std::string kDefaultChannelId = "game_channel0";
    static inline const std::string kReminderChannelId = "reminder_channel1";
    static constexpr int kPlayerInactiveId = 1;
    static constexpr double kPlayReminderDelaySeconds = 24 * 60 * 60;

    void DoApplicationFocus(bool hasFocus);
    // Replaces any pending play reminder (id 1) with one due in 24 hours.
    void SchedulePlayReminder();
    void DismissAllNotifications();

    bool hasFocus() const { return _hasFocus; }
    bool isPlayReminderPending() const { return _playReminderPending; }

    static void Reflect(engine::Reflector<LocalNotificationController>& r);

private:
    bool _hasFocus = true;
    bool _playReminderPending = false;
};

}  // namespace varnholt
