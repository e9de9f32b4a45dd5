#include "game/platform/AttributionController.h"

#include "game/app/DebugEx.h"
#include "game/app/DebugLoggerChannels.h"

namespace varnholt {

AttributionController::AttributionController()
    : _analyticsToAttributionMappings{{AnalyticEvent::kPlayerKilledKey, "h4vt2n"},
                                      {AnalyticEvent::kAcquiredUnitKey, "m8pw3r"},
                                      {AnalyticEvent::kBattleStartKey, "r5kz7j"},
                                      {AnalyticEvent::kBattleCompleteKey, "t2nq6w"}} {}

void AttributionController::Start() { DebugEx::Log("AttributionController: Start()"); }

void AttributionController::SendAnalyticEvent(const AnalyticEvent& analyticEvent,
                                              const AnalyticProperties&) {
    auto it = _analyticsToAttributionMappings.find(analyticEvent.value());
    if (it == _analyticsToAttributionMappings.end()) {
        DebugEx::Log("AttributionController: SendAnalyticEvent(" + analyticEvent.value() +
                     ") - No mapping found, event not tracked.");
        return;
    }
    DebugEx::Log("AttributionController: SendAnalyticEvent(" + analyticEvent.value() +
                 ") - Mapping found, tracking event.");
    TrackEvent(it->second);
}

void AttributionController::SendEvent(const std::string& eventKey) {
    DebugEx::Log("AttributionController: SendEvent(" + eventKey + ")");
    TrackEvent(eventKey);
}

void AttributionController::TrackEvent(const std::string& token) {
    DebugEx::Log("AttributionController: no attribution client, event " + token + " not sent");
}

}  // namespace varnholt
