// Install attribution: the install, sessions and a few analytics events mapped to attribution
// tokens, kept by the attribution client in the data folder (see analytics/AttributionClient.h).
// Its callbacks write what the client did to the log.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "game/platform/analytics/AnalyticEvent.h"
#include "game/platform/analytics/AttributionClient.h"

namespace varnholt {

class AttributionController : public engine::Component {
public:
    // A build setting (VARNHOLT_ATTRIBUTION_APP_TOKEN).
    static const std::string _kAppToken;
    static inline const std::string kTutorialCompletionId = "g7hd3v";

    AttributionController();
    void SendAnalyticEvent(const AnalyticEvent& analyticEvent,
                           const AnalyticProperties& properties = {});
    void SendEvent(const std::string& eventKey);
    const std::map<std::string, std::string>& analyticsToAttributionMappings() const {
        return _analyticsToAttributionMappings;
    }
    AttributionClient& attributionClient() { return *_attributionClient; }

    static void EventSuccessCallback(const AttributionEventSuccess& data);
    static void EventFailureCallback(const AttributionEventFailure& data);
    static void SessionSuccessCallback(const AttributionSessionSuccess& data);
    static void SessionFailureCallback(const AttributionSessionFailure& data);
    static void DeferredDeeplinkCallback(const std::optional<std::string>& deeplink);
    static void AttributionChangedCallback(const AttributionData& data);

protected:
    void Start() override;

private:
    std::map<std::string, std::string> _analyticsToAttributionMappings;
    std::unique_ptr<AttributionClient> _attributionClient;
};

}  // namespace varnholt
