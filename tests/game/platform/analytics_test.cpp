/*
 * Checks the log output of the analytics and attribution controllers without looking at any
 * record. The analytics controller is added to a world, while the attribution controller is built
 * on its own and no frame is run for either. Both tests compare with what a log capture has seen,
 * so what counts is logged after that capture begins.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "game/app/DebugEx.h"
#include "game/app/DebugLoggerChannels.h"
#include "game/platform/AttributionController.h"
#include "game/platform/analytics/AnalyticsController.h"
#include "support/log_capture.h"

namespace {
using varnholt::AnalyticEvent;
using varnholt::AnalyticProperties;
using varnholt::AttributionController;

TEST(AnalyticsController, EventsAreWrittenToTheLogWithTheirProperties) {
    varnholt::DebugEx::SetLoggingInterface(varnholt::DebugLoggerChannels::GetDefaultClientLogger());
    engine::World world;
    auto* analytics = world.CreateGameObject("app")->AddComponent<varnholt::AnalyticsController>();
    // The capture begins after the component was added, so lines logged while adding it stay out
    // of the exact comparison below.
    test::LogCapture log;
    analytics->SendEvent(AnalyticEvent::kBattleCompleteKey,
                         {{AnalyticProperties::kBattleIdKey, std::string("Onboarding1")},
                          {AnalyticProperties::kTeamScoreKey, 1200LL},
                          {AnalyticProperties::kViaSkipButtonKey, false}});
    analytics->SendEvent(AnalyticEvent::kScreenActivatedKey);
    EXPECT_EQ(log.Texts(engine::LogLevel::Info),
              (std::vector<std::string>{"Analytics: Battle Complete {Battle Id: Onboarding1, Team "
                                        "Score: 1200, Via Skip Button: False}",
                                        "Analytics: Screen Activated"}));
}

TEST(AttributionControllerTest, OnlyMappedEventsAreTracked) {
    test::LogCapture log;
    // The controller stands on the stack and belongs to no world, so no frame loop drives it.
    AttributionController attribution;
    // The unmapped event goes first, so its message is checked before anything has been logged for
    // the mapped one.
    attribution.SendAnalyticEvent(AnalyticEvent::kAcquiredUnitLevelKey);
    EXPECT_TRUE(
        log.Contains("AttributionController: SendAnalyticEvent(Acquired Unit Level) - No "
                     "mapping found, event not tracked."));
    attribution.SendAnalyticEvent(AnalyticEvent::kBattleCompleteKey);
    EXPECT_TRUE(log.Contains(
        "AttributionController: SendAnalyticEvent(Battle Complete) - Mapping found, tracking "
        "event."));
    EXPECT_TRUE(log.Contains("t2nq6w"));
}

}  // namespace
