/*
 * Passes analytics calls on to the client it owns and logs each user, event and property. Awake
 * creates the client and opens its session; OnDestroy drops it, and the client's destructor closes
 * the session. Outside that span calls are still logged and events still reach attribution, but
 * nothing is recorded.
 */
#include "game/platform/analytics/AnalyticsController.h"

#include <cstdio>

#include "game/app/App.h"
#include "game/app/AppDefs.h"
#include "game/app/DebugEx.h"
#include "game/platform/AttributionController.h"

namespace varnholt {

namespace {
std::string ToText(const AnalyticValue& value) {
    if (const auto* s = std::get_if<std::string>(&value)) return *s;
    if (const auto* i = std::get_if<long long>(&value)) return std::to_string(*i);
    if (const auto* b = std::get_if<bool>(&value)) return *b ? "True" : "False";
    // Only a double may be left here, as std::get throws for another type. "%g" keeps six
    // significant digits: 0.5 gives "0.5", 1234567.0 gives "1.23457e+06".
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", std::get<double>(value));
    return buffer;
}
}  // namespace

const std::string AnalyticsController::_kDevelopmentAPIKey = VARNHOLT_ANALYTICS_DEVELOPMENT_KEY;
const std::string AnalyticsController::_kReleaseAPIKey = VARNHOLT_ANALYTICS_RELEASE_KEY;

void AnalyticsController::Awake() {
    if (_analyticsClient) return;
    _analyticsClient = std::make_unique<AnalyticsClient>();
    // Has to come before Initialize, which decides there and then whether to record the session's
    // start.
    _analyticsClient->SetTrackingSessionEvents(true);
    _analyticsClient->Initialize(AppDefs::IsDevelopmentBuild() ? _kDevelopmentAPIKey
                                                               : _kReleaseAPIKey);
}

void AnalyticsController::OnDestroy() { _analyticsClient.reset(); }

std::string AnalyticsController::Describe(const AnalyticEvent& analyticEvent,
                                          const AnalyticProperties& properties) {
    std::string line = analyticEvent.value();
    if (properties.empty()) return line;
    line += " {";
    bool first = true;
    for (const auto& [name, value] : properties) {
        // The separator goes before each property but the first, so none trails before the closing
        // brace.
        line += (first ? "" : ", ") + name + ": " + ToText(value);
        first = false;
    }
    return line + "}";
}

void AnalyticsController::IdentifyUser(const std::string& userId) {
    DebugEx::Log("Analytics: user " + userId);
    if (_analyticsClient) _analyticsClient->SetUserId(userId);
}

void AnalyticsController::SendEvent(const AnalyticEvent& analyticEvent,
                                    const AnalyticProperties& properties) {
    DebugEx::Log("Analytics: " + Describe(analyticEvent, properties));
    if (_analyticsClient) _analyticsClient->LogEvent(analyticEvent.value(), properties);
    // Independent of the client: attribution gets the event even when there is no client, and
    // without its properties.
    if (AttributionController* attribution = App::attribution())
        attribution->SendAnalyticEvent(analyticEvent);
}

void AnalyticsController::SetUserProperty(const std::string& property, long long value) {
    DebugEx::Log("Analytics: user property " + property + " = " + std::to_string(value));
    if (_analyticsClient) _analyticsClient->SetUserProperty(property, value);
}

void AnalyticsController::OnApplicationFocus(bool hasFocus) {
    if (_analyticsClient) _analyticsClient->OnApplicationFocus(hasFocus);
}

}  // namespace varnholt
