#include "game/platform/AttributionController.h"

#include "engine/core/log.h"

namespace varnholt {

AttributionController::AttributionController()
    : _analyticsToAttributionMappings{{AnalyticEvent::kPlayerKilledKey, "h4vt2n"},
                                      {AnalyticEvent::kAcquiredUnitKey, "m8pw3r"},
                                      {AnalyticEvent::kBattleStartKey, "r5kz7j"},
                                      {AnalyticEvent::kBattleCompleteKey, "t2nq6w"}} {}

void AttributionController::Start() { engine::Log::Info("AttributionController: Start()"); }

void AttributionController::SendAnalyticEvent(const AnalyticEvent& analyticEvent,
                                              const AnalyticProperties&) {
    auto it = _analyticsToAttributionMappings.find(analyticEvent.value());
    if (it == _analyticsToAttributionMappings.end()) {
        engine::Log::Info("AttributionController: SendAnalyticEvent(" + analyticEvent.value() +
                          ") - No mapping found, event not tracked.");
        return;
    }
    engine::Log::Info("AttributionController: SendAnalyticEvent(" + analyticEvent.value() +
                      ") - Mapping found, tracking event.");
    TrackEvent(it->second);
}

void AttributionController::SendEvent(const std::string& eventKey) {
    engine::Log::Info("AttributionController: SendEvent(" + eventKey + ")");
    TrackEvent(eventKey);
}

void AttributionController::TrackEvent(const std::string& token) {
    engine::Log::Info("AttributionController: no attribution client, event " + token + " not sent");
}

}  // namespace varnholt
