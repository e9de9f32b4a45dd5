// Notifications on the desktop. The desktop's notification service shows a message at once and
// keeps no schedule, so this platform keeps the schedule and hands each notification over when
// it falls due, for as long as the game runs. Without the service (no session bus, or nothing
// answering on it) each notification is written to the log when it falls due instead.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/system/desktop_notifier.h"
#include "game/platform/notifications/DesktopGameNotification.h"
#include "game/platform/notifications/GameNotificationChannel.h"
#include "game/platform/notifications/IGameNotificationsPlatform.h"

namespace varnholt {

class DesktopNotificationsPlatform : public IGameNotificationsPlatform {
public:
    // The icon of the installed game, for every notification.
    static inline const std::string kIconName = "varnholt";

    // `notifier` may be none: then notifications are logged.
    explicit DesktopNotificationsPlatform(std::unique_ptr<engine::DesktopNotifier> notifier);
    // The desktop's service when there is one.
    static std::unique_ptr<DesktopNotificationsPlatform> CreateForThisDesktop();

    // The first channel registered becomes the default one.
    void RegisterChannel(const GameNotificationChannel& channel);
    const std::string& defaultChannelId() const { return _defaultChannelId; }
    bool hasNotifier() const { return _notifier != nullptr; }
    size_t scheduledCount() const { return _scheduled.size(); }
    size_t displayedCount() const { return _displayed.size(); }

    std::shared_ptr<IGameNotification> CreateNotification() override;
    void ScheduleNotification(const std::shared_ptr<IGameNotification>& gameNotification) override;
    void CancelNotification(int notificationId) override;
    void DismissNotification(int notificationId) override;
    void CancelAllScheduledNotifications() override;
    void DismissAllDisplayedNotifications() override;
    void OnForeground() override {}
    void OnBackground() override {}
    void Update() override;

private:
    void Display(int id, const DesktopGameNotification& notification);

    std::unique_ptr<engine::DesktopNotifier> _notifier;
    std::string _defaultChannelId;
    std::map<std::string, GameNotificationChannel> _channels;
    std::map<int, std::shared_ptr<DesktopGameNotification>> _scheduled;  // by id
    std::set<int> _displayed;
    int _nextId = 1;
};

}  // namespace varnholt
