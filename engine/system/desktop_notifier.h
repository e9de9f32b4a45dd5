// The desktop's notification service (the freedesktop notification service on the session
// bus, through libnotify). Connect() gives none when there is no session bus or no service on
// it, so callers can fall back to something else; nothing here ever starts a bus.
#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine {

class DesktopNotifier {
public:
    enum class Urgency { Low, Normal, Critical };
    struct Message {
        std::string title;
        std::string body;
        std::string iconName;
        Urgency urgency = Urgency::Normal;
    };

    // `reason` says why there is none.
    static std::unique_ptr<DesktopNotifier> Connect(const std::string& appName,
                                                    std::string& reason);
    // A session bus address is set, or the standard per-user bus socket exists.
    static bool HasSessionBus();
    ~DesktopNotifier();
    DesktopNotifier(const DesktopNotifier&) = delete;

    // Shows the message; a message shown earlier under the same key is replaced.
    bool Show(int key, const Message& message, std::string& error);
    // Takes a shown message off the screen and out of the tray.
    void Close(int key);
    void CloseAll();

private:
    DesktopNotifier() = default;
    std::map<int, void*> _shown;  // NotifyNotification*, kept so it can be replaced or closed
};

}  // namespace engine
