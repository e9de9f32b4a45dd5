// The operating system's notification service, as the notifications manager uses it.
#pragma once

#include <memory>

#include "engine/core/event.h"
#include "game/platform/notifications/IGameNotification.h"

namespace varnholt {

class IGameNotificationsPlatform {
public:
    virtual ~IGameNotificationsPlatform() = default;

    // A notification delivered while the game runs.
    engine::Event<const std::shared_ptr<IGameNotification>&> NotificationReceived;

    virtual std::shared_ptr<IGameNotification> CreateNotification() = 0;
    virtual void ScheduleNotification(
        const std::shared_ptr<IGameNotification>& gameNotification) = 0;
    virtual void CancelNotification(int notificationId) = 0;
    virtual void DismissNotification(int notificationId) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void DismissAllDisplayedNotifications() = 0;
    virtual void OnForeground() = 0;
    virtual void OnBackground() = 0;
    // Once a frame: a service that cannot deliver by itself delivers what has fallen due.
    virtual void Update() {}
};

}  // namespace varnholt
