// The pending notifications in one small binary file (all integers little-endian):
//
//   version   1 byte, 0 (ignored when read)
//   count     int32, the records that follow
//   record    hasId (1 byte, 0 or 1), id (int32, only when hasId),
//             title, body, subtitle, group (strings; empty when none),
//             hasBadge (1 byte), badgeNumber (int32, only when hasBadge),
//             deliveryTicks (int64: 100-nanosecond ticks since 0001-01-01 00:00:00, local)
//   string    UTF-8 byte length as a 7-bit-encoded unsigned integer (low group first, high
//             bit on every byte but the last), then the bytes
//
// A notification without a delivery time cannot be kept: it is reported and left out, and the
// count says how many records were written. The file is replaced whole (written beside it, then
// renamed over it), so it always holds what its count says.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/platform/notifications/IPendingNotificationsSerializer.h"

namespace varnholt {

class DefaultSerializer : public IPendingNotificationsSerializer {
public:
    static constexpr size_t kMaxFileBytes = 1 << 20;

    explicit DefaultSerializer(std::string filename) : _filename(std::move(filename)) {}
    const std::string& filename() const { return _filename; }

    void Serialize(const std::vector<std::shared_ptr<PendingNotification>>& notifications) override;
    std::optional<std::vector<std::shared_ptr<IGameNotification>>> Deserialize(
        IGameNotificationsPlatform& platform) override;

    // The file's bytes for these notifications.
    static std::vector<uint8_t> Encode(
        const std::vector<std::shared_ptr<PendingNotification>>& notifications);
    // The notifications of whole records; false when the bytes end or break inside one.
    static bool Decode(const std::vector<uint8_t>& bytes, IGameNotificationsPlatform& platform,
                       std::vector<std::shared_ptr<IGameNotification>>& out);

private:
    std::string _filename;
};

}  // namespace varnholt
