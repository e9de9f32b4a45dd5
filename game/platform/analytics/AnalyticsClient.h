// The product-analytics client. It keeps every event and user property as a record in the
// outbox "analytics.jsonl" of the data folder, with the user id, the session id (the session's
// start in milliseconds since 1970), the time and the build's key; with session events on, it
// also records the session's start, its focus changes and its end.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "game/platform/analytics/AnalyticEvent.h"
#include "game/platform/analytics/RecordOutbox.h"

namespace varnholt {

class AnalyticsClient {
public:
    static inline const std::string kOutboxFilename = "analytics.jsonl";
    static inline const std::string kSessionStartEvent = "Session Start";
    static inline const std::string kSessionFocusEvent = "Session Focus";
    static inline const std::string kSessionEndEvent = "Session End";

    explicit AnalyticsClient(size_t maxBytes = RecordOutbox::kDefaultMaxBytes);
    ~AnalyticsClient();
    AnalyticsClient(const AnalyticsClient&) = delete;

    void SetTrackingSessionEvents(bool track) { _trackSessionEvents = track; }
    // Starts the session; records before it are not kept.
    void Initialize(std::string apiKey);
    void SetUserId(std::string userId) { _userId = std::move(userId); }
    void LogEvent(const std::string& name, const AnalyticProperties& properties);
    void SetUserProperty(const std::string& name, long long value);
    void OnApplicationFocus(bool hasFocus);
    void EndSession();

    bool initialized() const { return _sessionId.has_value(); }
    RecordOutbox& outbox() { return _outbox; }

private:
    void Record(const std::string& kind, const std::string& name, nlohmann::json& record);

    RecordOutbox _outbox;
    std::string _apiKey;
    std::optional<std::string> _userId;
    std::optional<long long> _sessionId;
    std::chrono::steady_clock::time_point _sessionStart;
    bool _trackSessionEvents = false;
};

}  // namespace varnholt
