/*
 * Shows, replaces and withdraws desktop messages through libnotify. Connect looks for a bus,
 * starts the library and questions the service before it hands out an object, so Show and Close
 * work on an initialised library. Each entry in _shown owns one reference to its notification,
 * dropped by Close or the destructor, which also shuts the library down for the whole process.
 */
#include "engine/system/desktop_notifier.h"

#include <libnotify/notify.h>
#include <sys/stat.h>

#include <cstdlib>

namespace engine {

namespace {
NotifyUrgency ToNotifyUrgency(DesktopNotifier::Urgency urgency) {
    switch (urgency) {
        case DesktopNotifier::Urgency::Low: return NOTIFY_URGENCY_LOW;
        case DesktopNotifier::Urgency::Critical: return NOTIFY_URGENCY_CRITICAL;
        default: return NOTIFY_URGENCY_NORMAL;
    }
}

// Takes ownership of the error: the text is copied before the GError is freed.
std::string TakeError(GError* error) {
    std::string text = error && error->message ? error->message : "unknown error";
    if (error) g_error_free(error);
    return text;
}
}  // namespace

bool DesktopNotifier::HasSessionBus() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address)
        return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // With /run/user/1000 the test below is for a socket at /run/user/1000/bus; a plain file there
    // does not count.
    if (!runtime || runtime[0] != '/') return false;
    struct stat st;
    return ::stat((std::string(runtime) + "/bus").c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}

std::unique_ptr<DesktopNotifier> DesktopNotifier::Connect(const std::string& appName,
                                                          std::string& reason) {
    // Without a bus GLib would try to launch one; never from a game.
    if (!HasSessionBus()) {
        reason = "no session bus";
        return nullptr;
    }
    if (!notify_is_initted() && !notify_init(appName.c_str())) {
        reason = "the notification library did not start";
        return nullptr;
    }
    char *name = nullptr, *vendor = nullptr, *version = nullptr, *protocolVersion = nullptr;
    // Needs an answer from the service itself, so it tells a bus with a notification service from
    // one without. The strings it fills in are the caller's to free.
    if (!notify_get_server_info(&name, &vendor, &version, &protocolVersion)) {
        notify_uninit();
        reason = "no notification service on the session bus";
        return nullptr;
    }
    g_free(name);
    g_free(vendor);
    g_free(version);
    g_free(protocolVersion);
    return std::unique_ptr<DesktopNotifier>(new DesktopNotifier());
}

DesktopNotifier::~DesktopNotifier() {
    // Shown messages stay in the tray after the game ends, as the player left them.
    for (auto& [key, notification] : _shown) g_object_unref(notification);
    notify_uninit();
}

bool DesktopNotifier::Show(int key, const Message& message, std::string& error) {
    const char* icon = message.iconName.empty() ? nullptr : message.iconName.c_str();
    NotifyNotification* notification = nullptr;
    if (auto it = _shown.find(key); it != _shown.end()) {
        notification = static_cast<NotifyNotification*>(it->second);
        notify_notification_update(notification, message.title.c_str(), message.body.c_str(), icon);
    } else {
        notification = notify_notification_new(message.title.c_str(), message.body.c_str(), icon);
        // Stored before it is shown, so after a failed Show the entry stays and the next Show
        // under this key updates it instead of making another.
        _shown[key] = notification;
    }
    notify_notification_set_urgency(notification, ToNotifyUrgency(message.urgency));
    GError* failure = nullptr;
    if (!notify_notification_show(notification, &failure)) {
        error = TakeError(failure);
        return false;
    }
    return true;
}

void DesktopNotifier::Close(int key) {
    auto it = _shown.find(key);
    if (it == _shown.end()) return;
    auto* notification = static_cast<NotifyNotification*>(it->second);
    GError* ignored = nullptr;
    // A failed close is not reported; TakeError is called only to free the GError.
    if (!notify_notification_close(notification, &ignored)) TakeError(ignored);
    g_object_unref(notification);
    _shown.erase(it);
}

// Close erases its entry even when the service reports a failure, so the loop ends. The first
// entry is looked up afresh each time because the previous one is gone.
void DesktopNotifier::CloseAll() {
    while (!_shown.empty()) Close(_shown.begin()->first);
}

}  // namespace engine
