// A notification the manager keeps until it is delivered, expires or is cancelled.
#pragma once

#include <memory>
#include <stdexcept>

#include "game/platform/notifications/IGameNotification.h"

namespace varnholt {

class PendingNotification {
public:
    explicit PendingNotification(std::shared_ptr<IGameNotification> notification)
        : notification(std::move(notification)) {
        if (!this->notification) throw std::invalid_argument("notification");
    }

    // Sent again after the game comes back, in the modes that clear on returning.
    bool reschedule = false;
    const std::shared_ptr<IGameNotification> notification;
};

}  // namespace varnholt
