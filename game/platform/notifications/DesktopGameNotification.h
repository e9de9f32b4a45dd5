// A notification for the desktop's notification service. Like the phone's, it has no
// subtitle, and always reports a delivery time (the zero time until one is set).
#pragma once

#include "game/platform/notifications/IGameNotification.h"

namespace varnholt {

// An in-memory record only; showing it is the platform's work. The platform keeps a shared pointer
// to it once scheduled, so a title or body changed before the delivery time is the one shown.
class DesktopGameNotification : public IGameNotification {
public:
    std::optional<int> id() const override { return _id; }
    // Once scheduled, the id must stay set and unchanged: the platform files the object under the
    // id it had then, but reads it from here again when the time comes.
    void SetId(std::optional<int> id) override { _id = id; }
    std::optional<std::string> title() const override { return _title; }
    void SetTitle(std::optional<std::string> title) override { _title = std::move(title); }
    std::optional<std::string> body() const override { return _body; }
    void SetBody(std::optional<std::string> body) override { _body = std::move(body); }
    std::optional<std::string> subtitle() const override { return std::nullopt; }
    void SetSubtitle(std::optional<std::string>) override {}
    // The platform looks this up among its registered channels to choose the urgency.
    std::optional<std::string> group() const override { return _deliveredChannel; }
    void SetGroup(std::optional<std::string> group) override {
        _deliveredChannel = std::move(group);
    }
    std::optional<int> badgeNumber() const override { return _badgeNumber; }
    void SetBadgeNumber(std::optional<int> badgeNumber) override { _badgeNumber = badgeNumber; }
    bool shouldAutoCancel() const override { return _shouldAutoCancel; }
    void SetShouldAutoCancel(bool shouldAutoCancel) override {
        _shouldAutoCancel = shouldAutoCancel;
    }
    // Never empty, which lets the platform compare it without a check.
    std::optional<LocalDateTime> deliveryTime() const override { return _deliveryTime; }
    // Fails with an argument error naming "value" when given none.
    void SetDeliveryTime(std::optional<LocalDateTime> deliveryTime) override;
    bool scheduled() const override { return _scheduled; }
    std::optional<std::string> smallIcon() const override { return _smallIcon; }
    void SetSmallIcon(std::optional<std::string> smallIcon) override {
        _smallIcon = std::move(smallIcon);
    }
    std::optional<std::string> largeIcon() const override { return _largeIcon; }
    void SetLargeIcon(std::optional<std::string> largeIcon) override {
        _largeIcon = std::move(largeIcon);
    }

    // Goes one way: nothing here resets the flag. The manager reads it so as not to hand over the
    // same object twice.
    void OnScheduled() { _scheduled = true; }

private:
    std::optional<int> _id;
    std::optional<std::string> _title, _body, _deliveredChannel, _smallIcon, _largeIcon;
    std::optional<int> _badgeNumber;
    bool _shouldAutoCancel = false;
    // Zero ticks lie before any real clock reading, so a notification scheduled without a time
    // falls due at the next platform Update.
    LocalDateTime _deliveryTime;
    bool _scheduled = false;
};

}  // namespace varnholt
