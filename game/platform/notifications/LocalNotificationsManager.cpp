/*
 * Moves pending notifications between a list in memory, the platform's service and the
 * serializer's file. Initialize comes first: it makes the platform, subscribes to deliveries and
 * loads what was saved. Losing focus hands over what is still queued and saves the entries worth
 * keeping; regaining it empties the list and reads them back. While the game is in front, entries
 * leave the list when delivered, cancelled or, in Queue mode, expired.
 */
#include "game/platform/notifications/LocalNotificationsManager.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "engine/assets/reflection.h"
#include "engine/system/storage.h"
#include "game/platform/notifications/DefaultSerializer.h"
#include "game/platform/notifications/DesktopNotificationsPlatform.h"

namespace varnholt {

namespace {
constexpr engine::EnumName<OperatingMode> kOperatingModeNames[] = {
    {"NoQueue", OperatingMode::NoQueue},
    {"Queue", OperatingMode::Queue},
    {"ClearOnForegrounding", OperatingMode::ClearOnForegrounding},
    {"RescheduleAfterClearing", OperatingMode::RescheduleAfterClearing},
    {"QueueAndClear", OperatingMode::QueueAndClear},
    {"QueueClearAndReschedule", OperatingMode::QueueClearAndReschedule},
};

// Equal texts give equal ids; the id is never negative.
int IdFromText(const std::string& text) {
    // FNV-1a over the bytes, kept unsigned so that the multiplication wraps instead of
    // overflowing. Empty text leaves the start value, which reads as -2128831035 when signed and
    // returns 2128831035.
    uint32_t hash = 2166136261u;
    for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
    int32_t signedHash = static_cast<int32_t>(hash);
    // The lowest value has no positive counterpart in 32 bits, so taking its absolute value would
    // overflow.
    if (signedHash == std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::max();
    return std::abs(signedHash);
}

std::unique_ptr<IGameNotificationsPlatform> CreateDesktopPlatform(
    const std::vector<GameNotificationChannel>& channels) {
    std::unique_ptr<DesktopNotificationsPlatform> platform =
        DesktopNotificationsPlatform::CreateForThisDesktop();
    // The order matters: the platform makes the first channel its default.
    for (const GameNotificationChannel& channel : channels) platform->RegisterChannel(channel);
    return platform;
}
}  // namespace

std::span<const engine::EnumName<OperatingMode>> EnumNames(OperatingMode) {
    return kOperatingModeNames;
}

void LocalNotificationsManager::Reflect(engine::Reflector<LocalNotificationsManager>& r) {
    r.Name("LocalNotificationsManager")
        .Field("mode", &LocalNotificationsManager::_mode)
        .Field("autoBadging", &LocalNotificationsManager::_autoBadging);
}

bool LocalNotificationsManager::HasMode(OperatingMode flag) const {
    // True when any bit of the flag is set, so a combined flag does not ask for all of its parts,
    // and NoQueue, being zero, is never reported.
    return (static_cast<int>(_mode) & static_cast<int>(flag)) != 0;
}

void LocalNotificationsManager::SetPlatformFactory(
    std::function<
        std::unique_ptr<IGameNotificationsPlatform>(const std::vector<GameNotificationChannel>&)>
        factory) {
    _platformFactory = std::move(factory);
}

void LocalNotificationsManager::SetSerializer(
    std::unique_ptr<IPendingNotificationsSerializer> serializer) {
    if (_initialized) throw std::logic_error("NotificationsManager already initialized.");
    _serializer = std::move(serializer);
}

void LocalNotificationsManager::Initialize(const std::vector<GameNotificationChannel>& channels) {
    if (_initialized) throw std::logic_error("NotificationsManager already initialized.");
    // Set before the platform is made, so even when the factory gives none a second call fails,
    // while the other operations return null or do nothing.
    _initialized = true;
    _platform = _platformFactory ? _platformFactory(channels) : CreateDesktopPlatform(channels);
    if (!_platform) return;
    _pendingNotifications.clear();
    // The callback holds a bare pointer to this manager, so the subscription id is kept for
    // OnDestroy to end it.
    _receivedSubscription = _platform->NotificationReceived.Subscribe(
        [this](const std::shared_ptr<IGameNotification>& n) { OnNotificationReceived(n); });
    if (!_serializer)
        _serializer = std::make_unique<DefaultSerializer>(engine::Storage::persistentDataPath() +
                                                          "/" + DefaultFilename);
    // Starting counts as coming to the foreground, so what an earlier run saved is loaded here.
    // The platform and the serializer must both exist by now.
    OnForegrounding();
}

bool LocalNotificationsManager::Ready() const {
    if (!_initialized) throw std::logic_error("Must call Initialize() first.");
    return _platform != nullptr;
}

std::shared_ptr<IGameNotification> LocalNotificationsManager::CreateNotification() {
    if (!Ready()) return nullptr;
    return _platform->CreateNotification();
}

std::shared_ptr<PendingNotification> LocalNotificationsManager::ScheduleNotification(
    const std::shared_ptr<IGameNotification>& notification) {
    if (!Ready()) return nullptr;
    if (!notification) throw std::invalid_argument("notification");
    // Outside Queue mode, or without a time, the service takes the notification now. Otherwise it
    // waits in the list until focus is lost, and needs an id meanwhile so that it can be found and
    // cancelled.
    if (!HasMode(OperatingMode::Queue) || !notification->deliveryTime()) {
        _platform->ScheduleNotification(notification);
    } else if (!notification->id()) {
        // Two notifications queued within the same microsecond would share an id, and the
        // service would keep only one of them: the later one takes the next free id.
        int id = IdFromText(LocalDateTime::Now().CompactText());
        while (IsIdPending(id)) id = id == std::numeric_limits<int32_t>::max() ? 0 : id + 1;
        // The search for a free id wraps from 2147483647 to 0, so the id stays non-negative.
        notification->SetId(id);
    }
    auto pending = std::make_shared<PendingNotification>(notification);
    _pendingNotifications.push_back(pending);
    return pending;
}

bool LocalNotificationsManager::IsIdPending(int id) const {
    return std::any_of(_pendingNotifications.begin(), _pendingNotifications.end(),
                       [id](const auto& p) { return p->notification->id() == id; });
}

std::shared_ptr<PendingNotification> LocalNotificationsManager::GetNotification(
    int notificationId) {
    if (!Ready()) return nullptr;
    for (const auto& pending : _pendingNotifications)
        if (pending->notification->id() == notificationId) return pending;
    return nullptr;
}

void LocalNotificationsManager::CancelNotification(int notificationId) {
    if (!Ready()) return;
    // The service is told as well as the list, since the notification may be queued here, already
    // handed over, or no longer in the list.
    _platform->CancelNotification(notificationId);
    auto it = std::find_if(_pendingNotifications.begin(), _pendingNotifications.end(),
                           [&](const auto& p) { return p->notification->id() == notificationId; });
    if (it != _pendingNotifications.end()) _pendingNotifications.erase(it);
}

void LocalNotificationsManager::CancelAllNotifications() {
    if (!Ready()) return;
    _platform->CancelAllScheduledNotifications();
    _pendingNotifications.clear();
}

void LocalNotificationsManager::DismissNotification(int notificationId) {
    if (!Ready()) return;
    // The pending list is left alone: dismissing concerns what is already displayed.
    _platform->DismissNotification(notificationId);
}

void LocalNotificationsManager::DismissAllNotifications() {
    if (!Ready()) return;
    _platform->DismissAllDisplayedNotifications();
}

void LocalNotificationsManager::Update() {
    if (!_initialized || !_platform) return;
    // The platform goes first, so that a notification it delivers in this frame leaves the list as
    // delivered before the pass below could report it as expired.
    _platform->Update();
    if (!HasMode(OperatingMode::Queue)) return;
    LocalDateTime now = LocalDateTime::Now();
    for (size_t i = _pendingNotifications.size(); i-- > 0;) {
        // This copy keeps the entry alive for the listeners after it is erased from the list.
        std::shared_ptr<PendingNotification> pending = _pendingNotifications[i];
        std::optional<LocalDateTime> time = pending->notification->deliveryTime();
        // An entry due exactly now is not yet expired; it waits for a later frame.
        if (!time || *time >= now) continue;
        _pendingNotifications.erase(_pendingNotifications.begin() + static_cast<long>(i));
        LocalNotificationExpired.Invoke(pending);
    }
}

void LocalNotificationsManager::DoApplicationFocus(bool hasFocus) {
    // Returns quietly before Initialize, unlike the operations that go through Ready and throw.
    if (!_initialized || !_platform) return;
    _inForeground = hasFocus;
    if (hasFocus) {
        OnForegrounding();
        return;
    }
    _platform->OnBackground();
    if (HasMode(OperatingMode::Queue)) {
        LocalDateTime now = LocalDateTime::Now();
        for (size_t i = _pendingNotifications.size(); i-- > 0;) {
            const IGameNotification& n = *_pendingNotifications[i]->notification;
            // With the limit at 2.0, an entry due in 1.9 seconds is dropped and one due in exactly
            // 2.0 stays. One already past gives a negative number and is dropped too. What the
            // service already holds is not touched.
            if (!n.scheduled() && n.deliveryTime() &&
                n.deliveryTime()->SecondsSince(now) < MinimumNotificationTime)
                _pendingNotifications.erase(_pendingNotifications.begin() + static_cast<long>(i));
        }
        bool noBadges = std::none_of(_pendingNotifications.begin(), _pendingNotifications.end(),
                                     [](const auto& p) { return p->notification->badgeNumber(); });
        bool numberBadges = noBadges && _autoBadging;
        if (numberBadges) {
            // Badges must rise with delivery time, so the list is sorted first: entries for 10:00,
            // 11:00 and 12:00 then get 1, 2 and 3. Entries without a time go last, and equal ones
            // keep their order.
            std::stable_sort(_pendingNotifications.begin(), _pendingNotifications.end(),
                             [](const auto& a, const auto& b) {
                                 auto ta = a->notification->deliveryTime();
                                 auto tb = b->notification->deliveryTime();
                                 if (!ta || !tb) return ta && !tb;
                                 return *ta < *tb;
                             });
            int badge = 1;
            for (const auto& pending : _pendingNotifications) {
                IGameNotification& n = *pending->notification;
                if (!n.scheduled() && n.deliveryTime()) n.SetBadgeNumber(badge++);
            }
        }
        // Calls the platform directly, because this class's own ScheduleNotification would add
        // each entry to the list a second time.
        for (size_t i = _pendingNotifications.size(); i-- > 0;)
            if (!_pendingNotifications[i]->notification->scheduled())
                _platform->ScheduleNotification(_pendingNotifications[i]->notification);
        // Automatic numbers are taken off again once handed over. Left in place, they would pass
        // for the game's own at the next loss of focus and turn numbering off. The list saved
        // below therefore carries none of them.
        if (numberBadges)
            for (const auto& pending : _pendingNotifications)
                if (pending->notification->deliveryTime())
                    pending->notification->SetBadgeNumber(std::nullopt);
    }
    std::vector<std::shared_ptr<PendingNotification>> toSave;
    for (const auto& pending : _pendingNotifications) {
        const IGameNotification& n = *pending->notification;
        // If returning clears the schedule, only entries marked for rescheduling and having a time
        // are worth saving. Otherwise everything the service has taken is saved, so that the list
        // can be rebuilt.
        bool keep = HasMode(OperatingMode::ClearOnForegrounding)
                        ? HasMode(OperatingMode::RescheduleAfterClearing) && pending->reschedule &&
                              n.scheduled() && n.deliveryTime()
                        : n.scheduled();
        if (keep) toSave.push_back(pending);
    }
    // Called for an empty list too, so that entries saved earlier do not come back.
    _serializer->Serialize(toSave);
}

void LocalNotificationsManager::OnForegrounding() {
    // The list is rebuilt from the saved entries alone; anything not saved when focus was lost is
    // gone.
    _pendingNotifications.clear();
    _platform->OnForeground();
    std::optional<std::vector<std::shared_ptr<IGameNotification>>> loaded =
        _serializer->Deserialize(*_platform);
    LocalDateTime now = LocalDateTime::Now();
    if (HasMode(OperatingMode::ClearOnForegrounding)) {
        // Must come before the rescheduling, which it would otherwise undo. ScheduleNotification
        // then puts each entry back into the list itself.
        _platform->CancelAllScheduledNotifications();
        if (HasMode(OperatingMode::RescheduleAfterClearing) && loaded)
            for (const auto& n : *loaded)
                if (n->deliveryTime() && *n->deliveryTime() > now)
                    if (auto pending = ScheduleNotification(n)) pending->reschedule = true;
        return;
    }
    // Nothing was cancelled in this mode, so loaded entries only rejoin the list and are not
    // scheduled again. Those due now or earlier are left out.
    if (!loaded) return;
    for (const auto& n : *loaded)
        if (n->deliveryTime() && *n->deliveryTime() > now)
            _pendingNotifications.push_back(std::make_shared<PendingNotification>(n));
}

void LocalNotificationsManager::OnNotificationReceived(
    const std::shared_ptr<IGameNotification>& delivered) {
    // A delivery in the background raises no event and leaves the list as it is.
    if (!_inForeground) return;
    auto it = std::find_if(_pendingNotifications.begin(), _pendingNotifications.end(),
                           [&](const auto& p) { return p->notification->id() == delivered->id(); });
    if (it == _pendingNotifications.end()) return;
    std::shared_ptr<PendingNotification> pending = *it;
    LocalNotificationDelivered.Invoke(pending);
    // The entry is looked up again because listeners may have changed the list, which would make
    // the earlier iterator invalid.
    _pendingNotifications.erase(
        std::find(_pendingNotifications.begin(), _pendingNotifications.end(), pending));
}

void LocalNotificationsManager::OnDestroy() {
    // The event belongs to the platform, so the subscription ends before the platform goes.
    // Afterwards Ready reports false, but _initialized stays set and Initialize still refuses a
    // second call.
    if (_platform) _platform->NotificationReceived.Unsubscribe(_receivedSubscription);
    _platform.reset();
    _inForeground = false;
}

}  // namespace varnholt
