/*
 * Passes game events to the attribution client and logs what the client reports back. Events
 * arrive by two paths: SendAnalyticEvent translates an analytics name through a fixed table and
 * drops names it lacks, while SendEvent hands its key on unchanged. Start configures the client
 * with the app token, the environment and a set of static callbacks, which share the small logging
 * helpers here.
 */
#include "game/platform/AttributionController.h"

#include "game/app/AppDefs.h"
#include "game/app/DebugEx.h"

namespace varnholt {

namespace {
const std::string kPrefix = "AttributionController: ";

void Say(const std::string& line) { DebugEx::Log(kPrefix + line); }
// Absent fields leave no line at all in the log, while a field that is present but empty still
// prints its label.
void SayWhenPresent(const std::string& label, const std::optional<std::string>& value) {
    if (value) Say(label + *value);
}
}  // namespace

const std::string AttributionController::_kAppToken = VARNHOLT_ATTRIBUTION_APP_TOKEN;

// Table from analytics event name to attribution token. The client is created here rather than in
// Start, so attributionClient() has an object to return as soon as the controller exists, though
// it is configured only in Start.
AttributionController::AttributionController()
    : _analyticsToAttributionMappings{{AnalyticEvent::kPlayerKilledKey, "h4vt2n"},
                                      {AnalyticEvent::kAcquiredUnitKey, "m8pw3r"},
                                      {AnalyticEvent::kBattleStartKey, "r5kz7j"},
                                      {AnalyticEvent::kBattleCompleteKey, "t2nq6w"}},
      _attributionClient(std::make_unique<AttributionClient>()) {}

void AttributionController::Start() {
    DebugEx::Log("AttributionController: Start()");
    // One flag decides both settings below: a development build reports to the sandbox with
    // verbose logging, any other build to production with info logging.
    bool development = AppDefs::IsDevelopmentBuild();
    AttributionConfig config;
    config.appToken = _kAppToken;
    config.environment =
        development ? eAttributionEnvironment::Sandbox : eAttributionEnvironment::Production;
    config.logLevel = development ? eAttributionLogLevel::Verbose : eAttributionLogLevel::Info;
    config.logDelegate = [](const std::string& line) { DebugEx::Log(line); };
    // These callbacks are static members, so the config holds no pointer to this controller and
    // the client can call them without depending on its lifetime.
    config.eventSuccessDelegate = EventSuccessCallback;
    config.eventFailureDelegate = EventFailureCallback;
    config.sessionSuccessDelegate = SessionSuccessCallback;
    config.sessionFailureDelegate = SessionFailureCallback;
    config.deferredDeeplinkDelegate = DeferredDeeplinkCallback;
    config.attributionChangedDelegate = AttributionChangedCallback;
    // The config is moved into the client, so all of its fields have to be filled in before this
    // call.
    _attributionClient->Start(std::move(config));
}

// The lookup needs the exact event name, including case and spaces. For example, "Battle Start" is
// tracked as "r5kz7j", while "Battle Progressive Activator Activated" has no entry and is only
// logged. The properties argument is ignored, so nothing in it reaches the client.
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
    _attributionClient->TrackEvent(it->second);
}

// Takes a token the client already understands, such as kTutorialCompletionId, and skips the
// table. An analytics name passed here would go out as it stands.
void AttributionController::SendEvent(const std::string& eventKey) {
    DebugEx::Log("AttributionController: SendEvent(" + eventKey + ")");
    _attributionClient->TrackEvent(eventKey);
}

namespace {
// Also called with AttributionEventFailure, so that type must stay convertible to
// AttributionEventSuccess; the failure callback adds the retry flag itself.
void SayEventDetails(const AttributionEventSuccess& data) {
    SayWhenPresent("Message: ", data.message);
    SayWhenPresent("Timestamp: ", data.timestamp);
    SayWhenPresent("Adid: ", data.adid);
    SayWhenPresent("EventToken: ", data.eventToken);
    SayWhenPresent("CallbackId: ", data.callbackId);
    SayWhenPresent("JsonResponse: ", data.jsonResponse);
}
void SaySessionDetails(const AttributionSessionSuccess& data) {
    SayWhenPresent("Message: ", data.message);
    SayWhenPresent("Timestamp: ", data.timestamp);
    SayWhenPresent("Adid: ", data.adid);
    SayWhenPresent("JsonResponse: ", data.jsonResponse);
}
std::string TrueOrFalse(bool value) { return value ? "True" : "False"; }
}  // namespace

void AttributionController::EventSuccessCallback(const AttributionEventSuccess& data) {
    Say("Event tracked successfully!");
    SayEventDetails(data);
}

void AttributionController::EventFailureCallback(const AttributionEventFailure& data) {
    Say("Event tracking failed!");
    SayEventDetails(data);
    Say("WillRetry: " + TrueOrFalse(data.willRetry));
}

void AttributionController::SessionSuccessCallback(const AttributionSessionSuccess& data) {
    Say("Session tracked successfully!");
    SaySessionDetails(data);
}

void AttributionController::SessionFailureCallback(const AttributionSessionFailure& data) {
    Say("Session tracking failed!");
    SaySessionDetails(data);
    Say("WillRetry: " + TrueOrFalse(data.willRetry));
}

// An absent link is logged explicitly here, unlike the optional fields of the other callbacks,
// which are skipped when missing.
void AttributionController::DeferredDeeplinkCallback(const std::optional<std::string>& deeplink) {
    Say("Deferred deeplink reported!");
    if (deeplink)
        Say("Deeplink URL: " + *deeplink);
    else
        Say("Deeplink URL is null!");
}

void AttributionController::AttributionChangedCallback(const AttributionData& data) {
    Say("Attribution changed!");
    SayWhenPresent("Tracker name: ", data.trackerName);
    SayWhenPresent("Tracker token: ", data.trackerToken);
    SayWhenPresent("Network: ", data.network);
    SayWhenPresent("Campaign: ", data.campaign);
    SayWhenPresent("Adgroup: ", data.adgroup);
    SayWhenPresent("Creative: ", data.creative);
    SayWhenPresent("Click label: ", data.clickLabel);
    SayWhenPresent("ADID: ", data.adid);
}

}  // namespace varnholt
