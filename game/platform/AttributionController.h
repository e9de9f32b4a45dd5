// Install attribution. This build has no attribution client: every operation writes the lines
// the client's callbacks and calls would produce to the log, and sends nothing.
#pragma once

#include <map>
#include <string>

#include "engine/core/component.h"
#include "game/platform/analytics/AnalyticEvent.h"

namespace varnholt {

class AttributionController : public engine::Component {
public:
    static inline const std::string _kAppToken = "pq7rv2mw9kxn";
    static inline const std::string kTutorialCompletionId = "g7hd3v";

    AttributionController();
    void SendAnalyticEvent(const AnalyticEvent& analyticEvent,
                           const AnalyticProperties& properties = {});
    void SendEvent(const std::string& eventKey);
    const std::map<std::string, std::string>& analyticsToAttributionMappings() const {
        return _analyticsToAttributionMappings;
    }

protected:
    void Start() override;

private:
    void TrackEvent(const std::string& token);
    std::map<std::string, std::string> _analyticsToAttributionMappings;
};

}  // namespace varnholt
