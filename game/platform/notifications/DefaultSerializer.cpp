/*
 * Stores pending notifications in a binary file and rebuilds them through the platform. The layout
 * is a version byte, a 32-bit count and then the records, with integers low byte first. Encode and
 * ReadRecord must agree on the order and width of the fields, so a change to one needs the same
 * change in the other. Failures to read or write are logged and not thrown, and a damaged file
 * still yields the records before the damage.
 */
#include "game/platform/notifications/DefaultSerializer.h"

#include <cstring>

#include "engine/system/file_io.h"
#include "game/app/DebugEx.h"
#include "game/platform/notifications/IGameNotificationsPlatform.h"

namespace varnholt {

namespace {
const std::string kChannel = "Platform";

// Appends values to a growing byte buffer; the Reader's methods of the same names undo each one.
class Writer {
public:
    void Byte(uint8_t value) { bytes.push_back(value); }
    void Bool(bool value) { Byte(value ? 1 : 0); }
    void Int32(int32_t value) { Little(static_cast<uint32_t>(value), 4); }
    void Int64(int64_t value) { Little(static_cast<uint64_t>(value), 8); }
    // Writes the length in groups of seven bits, lowest first, with the high bit set on all but
    // the last byte: 300 becomes AC 02. A missing text is written as an empty one, so the two
    // can't be told apart after loading.
    void String(const std::optional<std::string>& text) {
        const std::string& s = text ? *text : std::string();
        for (uint32_t n = static_cast<uint32_t>(s.size());; n >>= 7) {
            if (n < 0x80) {
                Byte(static_cast<uint8_t>(n));
                break;
            }
            Byte(static_cast<uint8_t>(n | 0x80));
        }
        bytes.insert(bytes.end(), s.begin(), s.end());
    }
    std::vector<uint8_t> bytes;

private:
    // Shifting makes the byte order independent of the machine: 1 in four bytes is 01 00 00 00.
    void Little(uint64_t value, int count) {
        for (int i = 0; i < count; ++i) Byte(static_cast<uint8_t>(value >> (8 * i)));
    }
};

// Reads the buffer with a moving position, and each read returns false when the bytes run out or
// are malformed. It holds only a reference, so the vector must outlive it. After a failure the
// position may already have advanced, so reading should stop there.
class Reader {
public:
    explicit Reader(const std::vector<uint8_t>& bytes) : _bytes(bytes) {}
    bool Byte(uint8_t& out) {
        if (_pos >= _bytes.size()) return false;
        out = _bytes[_pos++];
        return true;
    }
    bool Bool(bool& out) {
        uint8_t b = 0;
        // Accepts only 0 and 1, which catches some damage that would otherwise shift the fields
        // after it.
        if (!Byte(b) || b > 1) return false;
        out = b == 1;
        return true;
    }
    bool Int32(int32_t& out) {
        uint64_t v = 0;
        if (!Little(v, 4)) return false;
        out = static_cast<int32_t>(static_cast<uint32_t>(v));
        return true;
    }
    bool Int64(int64_t& out) {
        uint64_t v = 0;
        if (!Little(v, 8)) return false;
        out = static_cast<int64_t>(v);
        return true;
    }
    bool String(std::string& out) {
        uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            uint8_t b = 0;
            // Shifts of 0 to 28 allow five length bytes, enough for 32 bits; a sixth is refused
            // before the shift grows past the type's width.
            if (shift > 28 || !Byte(b)) return false;
            length |= static_cast<uint32_t>(b & 0x7f) << shift;
            if (!(b & 0x80)) break;
        }
        // A damaged length would otherwise make the copy run past the end of the buffer.
        if (length > remaining()) return false;
        out.assign(reinterpret_cast<const char*>(_bytes.data()) + _pos, length);
        _pos += length;
        return true;
    }
    size_t remaining() const { return _bytes.size() - _pos; }

private:
    bool Little(uint64_t& out, int count) {
        // Checked before anything is consumed, so a short integer leaves the position where it
        // was.
        if (remaining() < static_cast<size_t>(count)) return false;
        out = 0;
        for (int i = 0; i < count; ++i) out |= static_cast<uint64_t>(_bytes[_pos++]) << (8 * i);
        return true;
    }
    const std::vector<uint8_t>& _bytes;
    size_t _pos = 0;
};

// The smallest record: no id, four empty texts, no badge, the ticks.
constexpr size_t kSmallestRecord = 1 + 4 + 1 + 8;

// Reads the whole record into locals before calling a setter, so a broken record leaves the
// notification untouched. The id and badge are set only if they were stored.
bool ReadRecord(Reader& in, IGameNotification& notification) {
    bool hasId = false, hasBadge = false;
    int32_t id = 0, badge = 0;
    std::string title, body, subtitle, group;
    int64_t ticks = 0;
    if (!in.Bool(hasId) || (hasId && !in.Int32(id))) return false;
    if (!in.String(title) || !in.String(body) || !in.String(subtitle) || !in.String(group))
        return false;
    if (!in.Bool(hasBadge) || (hasBadge && !in.Int32(badge)) || !in.Int64(ticks)) return false;
    if (hasId) notification.SetId(id);
    notification.SetTitle(title);
    notification.SetBody(body);
    notification.SetSubtitle(subtitle);
    notification.SetGroup(group);
    if (hasBadge) notification.SetBadgeNumber(badge);
    notification.SetDeliveryTime(LocalDateTime{ticks});
    return true;
}
}  // namespace

std::vector<uint8_t> DefaultSerializer::Encode(
    const std::vector<std::shared_ptr<PendingNotification>>& notifications) {
    Writer records;
    int32_t count = 0;
    for (const auto& pending : notifications) {
        // Each entry and the notification it holds must be non-null.
        const IGameNotification& n = *pending->notification;
        std::optional<LocalDateTime> time = n.deliveryTime();
        if (!time) {
            DebugEx::LogError(kChannel, "trying to serialize notification: " +
                                            n.title().value_or("") + " with a null delivery time!");
            // The skipped entry isn't counted, so the count still matches the records written.
            continue;
        }
        records.Bool(n.id().has_value());
        if (n.id()) records.Int32(*n.id());
        records.String(n.title());
        records.String(n.body());
        records.String(n.subtitle());
        records.String(n.group());
        records.Bool(n.badgeNumber().has_value());
        if (n.badgeNumber()) records.Int32(*n.badgeNumber());
        records.Int64(time->ticks);
        ++count;
    }
    // The count is known only now, once every record that is kept has been written.
    Writer file;
    file.Byte(0);
    file.Int32(count);
    file.bytes.insert(file.bytes.end(), records.bytes.begin(), records.bytes.end());
    return file.bytes;
}

// Returns false at the first bad record, but the ones already appended stay in the output, and
// Deserialize relies on that.
bool DefaultSerializer::Decode(const std::vector<uint8_t>& bytes,
                               IGameNotificationsPlatform& platform,
                               std::vector<std::shared_ptr<IGameNotification>>& out) {
    Reader in(bytes);
    uint8_t version = 0;
    int32_t count = 0;
    if (!in.Byte(version) || !in.Int32(count) || count < 0) return false;
    for (int32_t i = 0; i < count; ++i) {
        // A count larger than the bytes could hold is a damaged file, not a reason to wait.
        if (in.remaining() < kSmallestRecord) return false;
        std::shared_ptr<IGameNotification> notification = platform.CreateNotification();
        // The platform declining to create a notification ends the decoding just as a bad record
        // does.
        if (!notification || !ReadRecord(in, *notification)) return false;
        out.push_back(std::move(notification));
    }
    return true;
}

// Replaces the file's whole contents. An empty list still writes the five header bytes with count
// 0, so earlier entries don't come back on the next load. A failed write is only logged; the
// caller isn't told.
void DefaultSerializer::Serialize(
    const std::vector<std::shared_ptr<PendingNotification>>& notifications) {
    std::vector<uint8_t> bytes = Encode(notifications);
    std::string error;
    if (!engine::FileIO::WriteFileAtomic(_filename, bytes.data(), bytes.size(), "", error))
        DebugEx::LogWarning(kChannel, "Cannot keep the pending notifications: " + error);
}

// No value means the file is absent or couldn't be read; an empty list means it was read but gave
// no records.
std::optional<std::vector<std::shared_ptr<IGameNotification>>> DefaultSerializer::Deserialize(
    IGameNotificationsPlatform& platform) {
    if (!engine::FileIO::Exists(_filename)) return std::nullopt;
    std::vector<uint8_t> bytes;
    std::string error;
    // The size limit keeps an oversized file from being loaded into memory.
    if (!engine::FileIO::ReadFile(_filename, kMaxFileBytes, bytes, error)) {
        DebugEx::LogWarning(kChannel, "Cannot read the pending notifications: " + error);
        return std::nullopt;
    }
    std::vector<std::shared_ptr<IGameNotification>> loaded;
    if (!Decode(bytes, platform, loaded))
        DebugEx::LogWarning(kChannel, "The pending notifications in " + _filename +
                                          " are damaged; keeping the " +
                                          std::to_string(loaded.size()) + " whole ones");
    return loaded;
}

}  // namespace varnholt
