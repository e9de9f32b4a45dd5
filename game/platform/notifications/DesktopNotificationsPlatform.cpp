/*
 * Moves each notification from a schedule to a displayed set. ScheduleNotification files it by id,
 * Update takes out those whose time has come, and Display sends them to the service or the log
 * before NotificationReceived is raised. The id ties the schedule, the displayed set and the
 * service's message together: cancelling works on the first, dismissing on the other two.
 */
#include "game/platform/notifications/DesktopNotificationsPlatform.h"

#include <stdexcept>

#include "game/app/DebugEx.h"

namespace varnholt {

namespace {
const std::string kChannel = "Platform";

// High priority wins over style. Without it, None and NoSound lie below Default and give Low,
// while Default, Popup and a null channel give Normal.
engine::DesktopNotifier::Urgency UrgencyOf(const GameNotificationChannel* channel) {
    if (channel && channel->highPriority) return engine::DesktopNotifier::Urgency::Critical;
    if (channel && channel->style < NotificationStyle::Default)
        return engine::DesktopNotifier::Urgency::Low;
    return engine::DesktopNotifier::Urgency::Normal;
}
}  // namespace

DesktopNotificationsPlatform::DesktopNotificationsPlatform(
    std::unique_ptr<engine::DesktopNotifier> notifier)
    : _notifier(std::move(notifier)) {}

std::unique_ptr<DesktopNotificationsPlatform> DesktopNotificationsPlatform::CreateForThisDesktop() {
    std::string reason;
    std::unique_ptr<engine::DesktopNotifier> notifier =
        engine::DesktopNotifier::Connect("Varnholt", reason);
    if (!notifier) DebugEx::Log(kChannel, "Notifications go to the log: " + reason);
    return std::make_unique<DesktopNotificationsPlatform>(std::move(notifier));
}

void DesktopNotificationsPlatform::RegisterChannel(const GameNotificationChannel& channel) {
    if (_defaultChannelId.empty()) _defaultChannelId = channel.id;
    // A repeated id overwrites the stored channel, while the default id stays as it was.
    _channels.insert_or_assign(channel.id, channel);
}

std::shared_ptr<IGameNotification> DesktopNotificationsPlatform::CreateNotification() {
    auto notification = std::make_shared<DesktopGameNotification>();
    notification->SetGroup(_defaultChannelId);
    return notification;
}

void DesktopNotificationsPlatform::ScheduleNotification(
    const std::shared_ptr<IGameNotification>& gameNotification) {
    if (!gameNotification) throw std::invalid_argument("gameNotification");
    auto desktop = std::dynamic_pointer_cast<DesktopGameNotification>(gameNotification);
    if (!desktop)
        throw std::invalid_argument(
            "Notification provided to ScheduleNotification isn't a DesktopGameNotification.");
    // With an id the notification replaces the one of that id; without, it gets a new one.
    if (!desktop->id()) {
        while (_scheduled.count(_nextId) || _displayed.count(_nextId)) ++_nextId;
        // With 1 and 2 in use and _nextId at 1, the search stops at 3 and leaves 4 for the next
        // try. Displayed ids are skipped too, or a new message would take over the id of an
        // earlier one.
        desktop->SetId(_nextId++);
    }
    _scheduled[*desktop->id()] = desktop;
    desktop->OnScheduled();
}

void DesktopNotificationsPlatform::Update() {
    if (_scheduled.empty()) return;
    LocalDateTime now = LocalDateTime::Now();
    // Due entries leave the schedule before any is shown, because a listener may schedule or
    // cancel during the event and change the map being walked.
    std::vector<std::shared_ptr<DesktopGameNotification>> due;
    for (auto it = _scheduled.begin(); it != _scheduled.end();) {
        if (*it->second->deliveryTime() <= now) {
            due.push_back(it->second);
            it = _scheduled.erase(it);
        } else {
            ++it;
        }
    }
    // Several due at once are shown in order of id, not of delivery time.
    for (const auto& notification : due) {
        Display(*notification->id(), *notification);
        std::shared_ptr<IGameNotification> delivered = notification;
        NotificationReceived.Invoke(delivered);
    }
}

void DesktopNotificationsPlatform::Display(int id, const DesktopGameNotification& notification) {
    // Recorded before the service is tried, so a notification that reached only the log also
    // counts as displayed.
    _displayed.insert(id);
    engine::DesktopNotifier::Message message{notification.title().value_or(""),
                                             notification.body().value_or(""), kIconName};
    // No group means the default channel; an id that was never registered ends in Normal urgency.
    auto channel = _channels.find(notification.group().value_or(_defaultChannelId));
    message.urgency = UrgencyOf(channel == _channels.end() ? nullptr : &channel->second);
    std::string error;
    if (_notifier && _notifier->Show(id, message, error)) return;
    if (_notifier) DebugEx::LogWarning(kChannel, "Cannot show a notification: " + error);
    // In place of the desktop's service, so always shown.
    DebugEx::Log("Notification " + std::to_string(id) + ": " + message.title + " - " +
                 message.body);
}

// Touches the schedule only; a notification already displayed stays, and an unknown id does
// nothing.
void DesktopNotificationsPlatform::CancelNotification(int notificationId) {
    _scheduled.erase(notificationId);
}

void DesktopNotificationsPlatform::DismissNotification(int notificationId) {
    if (_displayed.erase(notificationId) && _notifier) _notifier->Close(notificationId);
}

void DesktopNotificationsPlatform::CancelAllScheduledNotifications() { _scheduled.clear(); }

void DesktopNotificationsPlatform::DismissAllDisplayedNotifications() {
    _displayed.clear();
    if (_notifier) _notifier->CloseAll();
}

}  // namespace varnholt
