// The install-attribution client. It keeps the install, every session and every tracked event
// as a record in the outbox "attribution.jsonl" of the data folder, with the device's
// attribution id (made at install, kept in "attribution.id"), the app token and the environment,
// and answers each through the callbacks it was configured with. Nothing is sent anywhere, so
// there is never a deferred deep link to report.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/platform/analytics/RecordOutbox.h"

namespace varnholt {

enum class eAttributionEnvironment { None = 0, Sandbox = 1, Production = 2 };
enum class eAttributionLogLevel { None = 0, Verbose = 1, Info = 2 };

struct AttributionEventSuccess {
    std::optional<std::string> message, timestamp, adid, eventToken, callbackId, jsonResponse;
};
struct AttributionEventFailure : AttributionEventSuccess {
    bool willRetry = false;
};
struct AttributionSessionSuccess {
    std::optional<std::string> message, timestamp, adid, jsonResponse;
};
struct AttributionSessionFailure : AttributionSessionSuccess {
    bool willRetry = false;
};
struct AttributionData {
    std::optional<std::string> trackerName, trackerToken, network, campaign, adgroup, creative,
        clickLabel, adid;
};

struct AttributionConfig {
    std::string appToken;
    eAttributionEnvironment environment = eAttributionEnvironment::Sandbox;
    eAttributionLogLevel logLevel = eAttributionLogLevel::Info;
    // The client's own log lines.
    std::function<void(const std::string&)> logDelegate;
    std::function<void(const AttributionEventSuccess&)> eventSuccessDelegate;
    std::function<void(const AttributionEventFailure&)> eventFailureDelegate;
    std::function<void(const AttributionSessionSuccess&)> sessionSuccessDelegate;
    std::function<void(const AttributionSessionFailure&)> sessionFailureDelegate;
    std::function<void(const std::optional<std::string>&)> deferredDeeplinkDelegate;
    std::function<void(const AttributionData&)> attributionChangedDelegate;
};

class AttributionClient {
public:
    static inline const std::string kOutboxFilename = "attribution.jsonl";
    static inline const std::string kIdFilename = "attribution.id";

    explicit AttributionClient(size_t maxBytes = RecordOutbox::kDefaultMaxBytes);
    AttributionClient(const AttributionClient&) = delete;

    // Records the install (first start on this device) or a session. Events tracked before it
    // wait for it.
    void Start(AttributionConfig config);
    void TrackEvent(const std::string& eventToken);

    bool started() const { return _started; }
    const std::string& adid() const { return _adid; }
    RecordOutbox& outbox() { return _outbox; }

private:
    void Verbose(const std::string& line) const;
    bool Record(const std::string& kind, const std::optional<std::string>& eventToken);
    bool LoadOrMakeAdid(bool& installed);
    void Track(const std::string& eventToken);

    RecordOutbox _outbox;
    AttributionConfig _config;
    std::string _adid;
    bool _started = false;
    std::vector<std::string> _waiting;
};

}  // namespace varnholt
