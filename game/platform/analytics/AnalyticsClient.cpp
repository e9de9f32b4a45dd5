/*
 * Turns events, user properties and session changes into JSON objects that all pass through
 * Record, which stamps them and appends them to the outbox. The session id doubles as the on/off
 * switch: until Initialize sets it, and again once EndSession clears it, Record drops what it is
 * given. Session events have to be switched on before Initialize for the start event to be kept.
 */
#include "game/platform/analytics/AnalyticsClient.h"

#include <nlohmann/json.hpp>

namespace varnholt {

namespace {
nlohmann::json ToJson(const AnalyticValue& value) {
    return std::visit([](const auto& v) { return nlohmann::json(v); }, value);
}
}  // namespace

AnalyticsClient::AnalyticsClient(size_t maxBytes) : _outbox(kOutboxFilename, maxBytes) {}

AnalyticsClient::~AnalyticsClient() { EndSession(); }

void AnalyticsClient::Initialize(std::string apiKey) {
    // A second call during a session changes neither key nor start time.
    if (_sessionId) return;
    _apiKey = std::move(apiKey);
    using namespace std::chrono;
    _sessionId = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    // The id comes from the wall clock but durations from the steady one, so a changed system time
    // cannot distort them.
    _sessionStart = steady_clock::now();
    if (!_trackSessionEvents) return;
    nlohmann::json record = nlohmann::json::object();
    Record("event", kSessionStartEvent, record);
}

void AnalyticsClient::Record(const std::string& kind, const std::string& name,
                             nlohmann::json& record) {
    if (!_sessionId) return;
    record["kind"] = kind;
    record["name"] = name;
    record["session"] = *_sessionId;
    record["user"] = _userId ? nlohmann::json(*_userId) : nlohmann::json(nullptr);
    record["key"] = _apiKey;
    // Not passed on: the outbox logs failures itself.
    std::string error;
    _outbox.Append(record, error);
}

void AnalyticsClient::LogEvent(const std::string& name, const AnalyticProperties& properties) {
    nlohmann::json record;
    record["properties"] = nlohmann::json::object();
    for (const auto& [property, value] : properties) record["properties"][property] = ToJson(value);
    Record("event", name, record);
}

void AnalyticsClient::SetUserProperty(const std::string& name, long long value) {
    nlohmann::json record;
    record["value"] = value;
    Record("user_property", name, record);
}

void AnalyticsClient::OnApplicationFocus(bool hasFocus) {
    if (!_trackSessionEvents) return;
    nlohmann::json record;
    record["properties"] = {{"Has Focus", hasFocus}};
    Record("event", kSessionFocusEvent, record);
}

void AnalyticsClient::EndSession() {
    if (!_sessionId) return;
    if (_trackSessionEvents) {
        double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - _sessionStart).count();
        nlohmann::json record;
        record["properties"] = {{"Duration", seconds}};
        Record("event", kSessionEndEvent, record);
    }
    // Cleared last, because Record needs the id for the end event; a repeated call, such as the
    // destructor's, then does nothing.
    _sessionId.reset();
}

}  // namespace varnholt
