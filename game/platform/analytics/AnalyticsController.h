// Product analytics. Until a client is attached, every event and user property goes to the
// log as one line, and nowhere else.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "game/platform/analytics/AnalyticEvent.h"

namespace varnholt {

class AnalyticsController : public engine::Component {
public:
    void IdentifyUser(const std::string& userId);
    void SendEvent(const AnalyticEvent& analyticEvent, const AnalyticProperties& properties = {});
    void SetUserProperty(const std::string& property, long long value);

    // "Screen Activated {Screen Name: 7}"
    static std::string Describe(const AnalyticEvent& analyticEvent,
                                const AnalyticProperties& properties);
};

}  // namespace varnholt
