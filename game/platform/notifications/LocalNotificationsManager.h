// Keeps the game's pending local notifications: hands them to the platform's service when the
// game goes to the background (in Queue mode dropping those too close to be useful and
// numbering badges), keeps the ones that must survive in "notifications.bin", and reads them
// back when the game returns.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/platform/notifications/GameNotificationChannel.h"
#include "game/platform/notifications/IGameNotificationsPlatform.h"
#include "game/platform/notifications/IPendingNotificationsSerializer.h"

namespace varnholt {

enum class OperatingMode {
    NoQueue = 0,
    Queue = 1,
    ClearOnForegrounding = 2,
    RescheduleAfterClearing = 4,
    QueueAndClear = Queue | ClearOnForegrounding,
    QueueClearAndReschedule = Queue | ClearOnForegrounding | RescheduleAfterClearing,
};
std::span<const engine::EnumName<OperatingMode>> EnumNames(OperatingMode);

enum class LocalNotificationId { PlayerInactive = 1 };

class LocalNotificationsManager : public engine::Component {
public:
    static inline const std::string DefaultFilename = "notifications.bin";
    static constexpr double MinimumNotificationTime = 2.0;  // seconds

    engine::Event<const std::shared_ptr<PendingNotification>&> LocalNotificationDelivered;
    engine::Event<const std::shared_ptr<PendingNotification>&> LocalNotificationExpired;

    // Misuse (a second call) fails with a logic error.
    void Initialize(const std::vector<GameNotificationChannel>& channels);
    // The platform Initialize creates; by default the desktop's. Set before Initialize.
    void SetPlatformFactory(std::function<std::unique_ptr<IGameNotificationsPlatform>(
                                const std::vector<GameNotificationChannel>&)>
                                factory);

    // Every operation below fails with a logic error before Initialize.
    std::shared_ptr<IGameNotification> CreateNotification();
    std::shared_ptr<PendingNotification> ScheduleNotification(
        const std::shared_ptr<IGameNotification>& notification);
    std::shared_ptr<PendingNotification> GetNotification(int notificationId);
    void CancelNotification(int notificationId);
    void CancelAllNotifications();
    void DismissNotification(int notificationId);
    void DismissAllNotifications();
    void DoApplicationFocus(bool hasFocus);

    OperatingMode Mode() const { return _mode; }
    bool AutoBadging() const { return _autoBadging; }
    bool Initialized() const { return _initialized; }
    IPendingNotificationsSerializer* Serializer() const { return _serializer.get(); }
    // Settable before Initialize; afterwards a logic error.
    void SetSerializer(std::unique_ptr<IPendingNotificationsSerializer> serializer);
    void SetMode(OperatingMode mode) { _mode = mode; }

    IGameNotificationsPlatform* platform() const { return _platform.get(); }
    const std::vector<std::shared_ptr<PendingNotification>>& pendingNotifications() const {
        return _pendingNotifications;
    }

    static void Reflect(engine::Reflector<LocalNotificationsManager>& r);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    bool HasMode(OperatingMode flag) const;
    bool IsIdPending(int id) const;
    bool Ready() const;  // throws before Initialize; false without a platform
    void OnForegrounding();
    void OnNotificationReceived(const std::shared_ptr<IGameNotification>& delivered);

    OperatingMode _mode = OperatingMode::NoQueue;
    bool _autoBadging = true;
    bool _initialized = false;
    bool _inForeground = true;
    std::unique_ptr<IGameNotificationsPlatform> _platform;
    engine::SubscriptionId _receivedSubscription = 0;
    std::unique_ptr<IPendingNotificationsSerializer> _serializer;
    std::vector<std::shared_ptr<PendingNotification>> _pendingNotifications;
    std::function<std::unique_ptr<IGameNotificationsPlatform>(
        const std::vector<GameNotificationChannel>&)>
        _platformFactory;
};

}  // namespace varnholt
