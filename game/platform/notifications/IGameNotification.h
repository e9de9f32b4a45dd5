// One notification as the notifications manager sees it, whatever service shows it.
#pragma once

#include <optional>
#include <string>

#include "game/platform/notifications/LocalDateTime.h"

namespace varnholt {

// The manager works with notifications through this interface alone. A setter may drop a value its
// service has no place for, so read it back rather than assume it was kept.
class IGameNotification {
public:
    virtual ~IGameNotification() = default;

    // The manager and the platform match notifications by this id.
    virtual std::optional<int> id() const = 0;
    virtual void SetId(std::optional<int> id) = 0;
    virtual std::optional<std::string> title() const = 0;
    virtual void SetTitle(std::optional<std::string> title) = 0;
    virtual std::optional<std::string> body() const = 0;
    virtual void SetBody(std::optional<std::string> body) = 0;
    virtual std::optional<std::string> subtitle() const = 0;
    virtual void SetSubtitle(std::optional<std::string> subtitle) = 0;
    // The channel the notification is sent on.
    virtual std::optional<std::string> group() const = 0;
    virtual void SetGroup(std::optional<std::string> group) = 0;
    // One number set on a pending notification turns off the manager's automatic numbering for the
    // whole list.
    virtual std::optional<int> badgeNumber() const = 0;
    virtual void SetBadgeNumber(std::optional<int> badgeNumber) = 0;
    virtual bool shouldAutoCancel() const = 0;
    virtual void SetShouldAutoCancel(bool shouldAutoCancel) = 0;
    // Without a time the manager hands the notification over at once, even in Queue mode.
    virtual std::optional<LocalDateTime> deliveryTime() const = 0;
    virtual void SetDeliveryTime(std::optional<LocalDateTime> deliveryTime) = 0;
    // Has no setter here: the implementation marks itself once its platform has taken it.
    virtual bool scheduled() const = 0;
    virtual std::optional<std::string> smallIcon() const = 0;
    virtual void SetSmallIcon(std::optional<std::string> smallIcon) = 0;
    virtual std::optional<std::string> largeIcon() const = 0;
    virtual void SetLargeIcon(std::optional<std::string> largeIcon) = 0;
};

}  // namespace varnholt
