/*
 * Keeps an id for this installation and records installs, sessions and events under it, answering
 * through the configured callbacks. Start loads or makes the id, records the install or session,
 * and then works off the events TrackEvent queued before it. Record is the one way into the outbox
 * and refuses without an id, so a failure to keep one turns the session and the events of that run
 * into failure callbacks.
 */
#include "game/platform/analytics/AttributionClient.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/core/random.h"
#include "engine/system/file_io.h"
#include "engine/system/storage.h"

namespace varnholt {

namespace {
constexpr size_t kAdidLength = 32;

// Accepts just what MakeAdid writes: uppercase digits fail, and so does a trailing newline, which
// makes 33 characters.
bool IsAdid(const std::string& text) {
    if (text.size() != kAdidLength) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string MakeAdid() {
    std::string adid;
    // Each number is padded to eight digits, so 255 becomes "000000ff", and four of them give the
    // 32 characters IsAdid asks for. The ninth char of the buffer holds the terminator.
    for (int i = 0; i < 4; ++i) {
        char part[9];
        std::snprintf(part, sizeof part, "%08x", engine::Random::NextUInt());
        adid += part;
    }
    return adid;
}

std::string IdPath() {
    return engine::Storage::persistentDataPath() + "/" + AttributionClient::kIdFilename;
}
}  // namespace

AttributionClient::AttributionClient(size_t maxBytes) : _outbox(kOutboxFilename, maxBytes) {}

void AttributionClient::Verbose(const std::string& line) const {
    // Needs exactly the Verbose level; Info has a higher number but does not let these lines
    // through.
    if (_config.logLevel == eAttributionLogLevel::Verbose && _config.logDelegate)
        _config.logDelegate(line);
}

bool AttributionClient::LoadOrMakeAdid(bool& installed) {
    std::vector<uint8_t> bytes;
    std::string error;
    installed = false;
    if (engine::FileIO::ReadFile(IdPath(), kAdidLength, bytes, error)) {
        std::string text(bytes.begin(), bytes.end());
        if (IsAdid(text)) {
            _adid = text;
            return true;
        }
    }
    // First start here (or an id that is no longer readable): this is an install.
    std::string adid = MakeAdid();
    if (!engine::Storage::EnsureFolder(engine::Storage::persistentDataPath(), &error) ||
        !engine::FileIO::WriteFileAtomic(IdPath(), reinterpret_cast<const uint8_t*>(adid.data()),
                                         adid.size(), "", error)) {
        // Logged at any level, unlike the lines that go through Verbose.
        if (_config.logDelegate)
            _config.logDelegate("[Attribution]: cannot keep the device id: " + error);
        return false;
    }
    // Adopted only once it is on disk. Otherwise _adid stays empty, and the next start tries again
    // with a new id.
    _adid = adid;
    installed = true;
    return true;
}

bool AttributionClient::Record(const std::string& kind,
                               const std::optional<std::string>& eventToken) {
    nlohmann::json record;
    record["kind"] = kind;
    if (eventToken) record["event_token"] = *eventToken;
    record["adid"] = _adid;
    record["app_token"] = _config.appToken;
    // Anything but Production, None included, is written as "sandbox".
    record["environment"] =
        _config.environment == eAttributionEnvironment::Production ? "production" : "sandbox";
    std::string error;
    return !_adid.empty() && _outbox.Append(record, error);
}

void AttributionClient::Start(AttributionConfig config) {
    if (_started) return;
    _config = std::move(config);
    // Set before any callback runs, so a callback that tracks an event records it at once, and one
    // that calls Start again changes nothing.
    _started = true;
    bool installed = false;
    bool haveId = LoadOrMakeAdid(installed);
    const std::string kind = installed ? "install" : "session";
    // Taken before the write, so it can be slightly earlier than the "time" Append puts into the
    // record.
    std::string timestamp = RecordOutbox::UtcTimestamp();
    std::optional<std::string> adid =
        _adid.empty() ? std::nullopt : std::optional<std::string>(_adid);
    if (haveId && Record(kind, std::nullopt)) {
        Verbose("[Attribution]: " + kind + " recorded");
        if (_config.sessionSuccessDelegate)
            _config.sessionSuccessDelegate(
                {installed ? "Install recorded" : "Session recorded", timestamp, adid, {}});
        // With nothing sent, nobody can attribute the install to a campaign.
        if (installed && _config.attributionChangedDelegate)
            _config.attributionChangedDelegate({"Organic", {}, "Organic", {}, {}, {}, {}, adid});
    } else if (_config.sessionFailureDelegate) {
        AttributionSessionFailure failure;
        failure.message = "The " + kind + " could not be recorded";
        failure.timestamp = timestamp;
        failure.adid = adid;
        _config.sessionFailureDelegate(failure);
    }
    // Done after the session's record, so queued events follow it in the outbox, in the order they
    // were tracked. They are worked off after a failed start too, and each then gets its own
    // failure callback.
    std::vector<std::string> waiting;
    waiting.swap(_waiting);
    for (const std::string& token : waiting) Track(token);
}

void AttributionClient::TrackEvent(const std::string& eventToken) {
    if (!_started) {
        _waiting.push_back(eventToken);
        return;
    }
    Track(eventToken);
}

void AttributionClient::Track(const std::string& eventToken) {
    std::optional<std::string> adid =
        _adid.empty() ? std::nullopt : std::optional<std::string>(_adid);
    std::string timestamp = RecordOutbox::UtcTimestamp();
    if (Record("event", eventToken)) {
        Verbose("[Attribution]: event " + eventToken + " recorded");
        if (_config.eventSuccessDelegate)
            _config.eventSuccessDelegate({"Event recorded", timestamp, adid, eventToken, {}, {}});
        return;
    }
    if (!_config.eventFailureDelegate) return;
    AttributionEventFailure failure;
    failure.message = "The event could not be recorded";
    failure.timestamp = timestamp;
    failure.adid = adid;
    failure.eventToken = eventToken;
    _config.eventFailureDelegate(failure);
}

}  // namespace varnholt
