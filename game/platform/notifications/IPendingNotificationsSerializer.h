// Keeps the pending notifications while the game is in the background.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/platform/notifications/PendingNotification.h"

namespace varnholt {

class IGameNotificationsPlatform;

class IPendingNotificationsSerializer {
public:
    virtual ~IPendingNotificationsSerializer() = default;
    virtual void Serialize(
        const std::vector<std::shared_ptr<PendingNotification>>& notifications) = 0;
    // None when nothing was kept.
    virtual std::optional<std::vector<std::shared_ptr<IGameNotification>>> Deserialize(
        IGameNotificationsPlatform& platform) = 0;
};

}  // namespace varnholt
