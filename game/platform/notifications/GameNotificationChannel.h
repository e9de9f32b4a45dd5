// A channel notifications are sent on, with how they present themselves.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace varnholt {

// Passed to the service as the channel's importance.
enum class NotificationStyle { None = 0, NoSound = 2, Default = 3, Popup = 4 };
// Passed to the service as the lock-screen visibility.
enum class PrivacyMode { Secret = -1, Private = 0, Public = 1 };

struct GameNotificationChannel {
    GameNotificationChannel(std::string id, std::string name, std::string description)
        : id(std::move(id)), name(std::move(name)), description(std::move(description)) {}

    std::string id;
    std::string name;
    std::string description;
    bool showsBadge = true;
    bool showLights = false;
    bool vibrates = true;
    bool highPriority = false;
    NotificationStyle style = NotificationStyle::Popup;
    PrivacyMode privacy = PrivacyMode::Public;
    std::optional<std::vector<int>> vibrationPattern;
};

}  // namespace varnholt
