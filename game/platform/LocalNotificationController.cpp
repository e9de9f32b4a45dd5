/*
 * Wraps a notifications manager for the game: Awake finds and initializes it, OnEnable and
 * OnDisable attach and detach two logging handlers, and SendNotification builds and schedules a
 * notification. The methods that use the manager check for it first, so without one they do
 * nothing or return null. The play reminder goes through the same SendNotification path as other
 * messages, under a fixed id.
 */
#include "game/platform/LocalNotificationController.h"

#include "engine/assets/reflection.h"
#include "game/app/DebugEx.h"

namespace varnholt {

namespace {
const std::string kChannel = "Platform";
}

void LocalNotificationController::Reflect(engine::Reflector<LocalNotificationController>& r) {
    // Exposes the manager reference under the name "manager"; stored data refers to the field by
    // that text, so renaming it here would break the link.
    r.Name("LocalNotificationController").Field("manager", &LocalNotificationController::_manager);
}

void LocalNotificationController::Awake() {
    std::vector<GameNotificationChannel> channels = {
        {kDefaultChannelId, "Default Game Channel", "Generic notifications"},
        {kReminderChannelId, "Reminder Channel", "Reminder notifications"}};
    // A reference that is already set wins; only an empty one falls back to a manager on the same
    // object.
    if (!_manager) _manager = GetComponent<LocalNotificationsManager>();
    if (LocalNotificationsManager* manager = _manager.get()) manager->Initialize(channels);
}

void LocalNotificationController::OnEnable() {
    LocalNotificationsManager* manager = _manager.get();
    if (!manager) return;
    // The handlers capture this, so the ids are kept for OnDisable to remove them before the
    // controller goes away.
    _deliveredSubscription = manager->LocalNotificationDelivered.Subscribe(
        [this](const std::shared_ptr<PendingNotification>& p) { OnDelivered(p); });
    _expiredSubscription = manager->LocalNotificationExpired.Subscribe(
        [this](const std::shared_ptr<PendingNotification>& p) { OnExpired(p); });
}

void LocalNotificationController::OnDisable() {
    LocalNotificationsManager* manager = _manager.get();
    if (!manager) return;
    manager->LocalNotificationDelivered.Unsubscribe(_deliveredSubscription);
    manager->LocalNotificationExpired.Unsubscribe(_expiredSubscription);
}

void LocalNotificationController::OnDelivered(const std::shared_ptr<PendingNotification>& pending) {
    // The title is optional, so a notification without one is logged with empty text.
    DebugEx::Log(kChannel,
                 "Notification delivered: " + pending->notification->title().value_or(""));
}

void LocalNotificationController::OnExpired(const std::shared_ptr<PendingNotification>& pending) {
    DebugEx::Log(kChannel, "Notification expired: " + pending->notification->title().value_or(""));
}

void LocalNotificationController::DoApplicationFocus(bool hasFocus) {
    if (LocalNotificationsManager* manager = _manager.get()) manager->DoApplicationFocus(hasFocus);
}

// Returns the scheduled entry, or null when there is no manager, when the manager creates no
// notification, or when scheduling yields none. Callers must check the result before using it.
std::shared_ptr<PendingNotification> LocalNotificationController::SendNotification(
    const std::string& title, const std::string& body, LocalDateTime deliveryTime,
    std::optional<int> id, std::optional<int> badgeNumber, bool reschedule,
    const std::string& channelId, const std::string& smallIcon, const std::string& largeIcon,
    bool overwrite) {
    LocalNotificationsManager* manager = _manager.get();
    if (!manager) return nullptr;
    // Cancelling comes before scheduling, because both use the same id and a later cancel would
    // hit the new notification. Without an id, overwrite has no effect.
    if (id && overwrite) manager->CancelNotification(*id);
    std::shared_ptr<IGameNotification> notification = manager->CreateNotification();
    if (!notification) return nullptr;
    notification->SetTitle(title);
    notification->SetBody(body);
    // An empty channel id means the default channel, so callers need not know its name.
    notification->SetGroup(channelId.empty() ? kDefaultChannelId : channelId);
    notification->SetDeliveryTime(deliveryTime);
    notification->SetSmallIcon(smallIcon);
    notification->SetLargeIcon(largeIcon);
    notification->SetId(id);
    if (badgeNumber) notification->SetBadgeNumber(badgeNumber);
    std::shared_ptr<PendingNotification> pending = manager->ScheduleNotification(notification);
    // The flag belongs to the pending entry rather than the notification, so it can be set only
    // once scheduling has returned one.
    if (pending) pending->reschedule = reschedule;
    return pending;
}

// The delay is 24 * 60 * 60 = 86400 seconds from now. The fixed id together with overwrite keeps
// repeated calls from piling up reminders: each call cancels the previous one and starts the delay
// again.
void LocalNotificationController::SchedulePlayReminder() {
    SendNotification("Battle awaits...",
                     "Lord Krakens forces are approaching. Can you defeat them?",
                     LocalDateTime::Now().AddSeconds(kPlayReminderDelaySeconds),
                     static_cast<int>(LocalNotificationId::PlayerInactive), 1, false, "",
                     "icon_small", "icon_large", true);
}

void LocalNotificationController::DismissAllNotifications() {
    if (LocalNotificationsManager* manager = _manager.get()) manager->DismissAllNotifications();
}

void LocalNotificationController::CancelPendingNotificationItem(int notificationId) {
    if (LocalNotificationsManager* manager = _manager.get())
        manager->CancelNotification(notificationId);
}

// Cancels by the id of the wrapped notification; one that has no id is left alone, since there is
// nothing to cancel it by.
void LocalNotificationController::CancelPendingNotificationItem(
    const PendingNotification& itemToCancel) {
    if (std::optional<int> id = itemToCancel.notification->id()) CancelPendingNotificationItem(*id);
}

}  // namespace varnholt
