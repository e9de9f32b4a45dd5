// Product analytics: events with their properties and a few whole-number user properties,
// kept by the analytics client in the data folder (see AnalyticsClient.h). Each event also goes
// to the log as one line, and its name to attribution.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "game/platform/analytics/AnalyticEvent.h"
#include "game/platform/analytics/AnalyticsClient.h"

namespace varnholt {

class AnalyticsController : public engine::Component {
public:
    // Build settings (VARNHOLT_ANALYTICS_DEVELOPMENT_KEY, VARNHOLT_ANALYTICS_RELEASE_KEY).
    static const std::string _kDevelopmentAPIKey;
    static const std::string _kReleaseAPIKey;

    void IdentifyUser(const std::string& userId);
    void SendEvent(const AnalyticEvent& analyticEvent, const AnalyticProperties& properties = {});
    void SetUserProperty(const std::string& property, long long value);
    // Focus changes of the application, for the client's session events.
    void OnApplicationFocus(bool hasFocus);

    AnalyticsClient* analyticsClient() const { return _analyticsClient.get(); }

    // "Screen Activated {Screen Name: 7}"
    static std::string Describe(const AnalyticEvent& analyticEvent,
                                const AnalyticProperties& properties);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::unique_ptr<AnalyticsClient> _analyticsClient;
};

}  // namespace varnholt
