// The game-facing local-notification service: sends notifications on the game's two channels
// through its manager, queues a play reminder whenever the game loses focus and takes shown
// notifications away when it comes back.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "game/platform/notifications/LocalNotificationsManager.h"

namespace varnholt {

class LocalNotificationController : public engine::Component {
public:
    static inline const std::string kDefaultChannelId = "game_channel0";
    static inline const std::string kReminderChannelId = "reminder_channel1";
    static constexpr double kPlayReminderDelaySeconds = 24 * 60 * 60;

    void DoApplicationFocus(bool hasFocus);
    std::shared_ptr<PendingNotification> SendNotification(
        const std::string& title, const std::string& body, LocalDateTime deliveryTime,
        std::optional<int> id = std::nullopt, std::optional<int> badgeNumber = std::nullopt,
        bool reschedule = false, const std::string& channelId = "",
        const std::string& smallIcon = "icon_small", const std::string& largeIcon = "icon_large",
        bool overwrite = false);
    // Replaces any pending play reminder (id 1) with one due in 24 hours.
    void SchedulePlayReminder();
    void DismissAllNotifications();
    void CancelPendingNotificationItem(int notificationId);
    void CancelPendingNotificationItem(const PendingNotification& itemToCancel);

    LocalNotificationsManager* manager() const { return _manager.get(); }

    static void Reflect(engine::Reflector<LocalNotificationController>& r);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDelivered(const std::shared_ptr<PendingNotification>& pending);
    void OnExpired(const std::shared_ptr<PendingNotification>& pending);

    engine::Ref<LocalNotificationsManager> _manager;
    engine::SubscriptionId _deliveredSubscription = 0;
    engine::SubscriptionId _expiredSubscription = 0;
};

}  // namespace varnholt
