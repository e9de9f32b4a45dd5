/*
 * Checks the analytics and attribution controllers as components of a world, comparing the lines
 * they log with the records they leave in the fixture's data folder. An analytics session opens
 * when the component is added and closes when its world is destroyed. An attribution event sent
 * before the first frame is held until the component starts, so that test has to run a frame
 * before it reads the outbox.
 */
#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/core/world.h"
#include "game/app/DebugEx.h"
#include "game/app/DebugLoggerChannels.h"
#include "game/platform/AttributionController.h"
#include "game/platform/analytics/AnalyticsController.h"
#include "game/platform/analytics/analytics_fixture.h"

namespace varnholt {
namespace {

using test_support::AnalyticsTest;

TEST_F(AnalyticsTest, EventsAreWrittenToTheLogWithTheirProperties) {
    DebugEx::SetLoggingInterface(DebugLoggerChannels::GetDefaultClientLogger());
    {
        // The inner scope destroys the world, and the controller with it, before the records are
        // read; without that the last record, Session End, would be missing.
        engine::World world;
        auto* analytics = world.CreateGameObject("app")->AddComponent<AnalyticsController>();
        analytics->IdentifyUser("captain-1");
        analytics->SendEvent(AnalyticEvent::kBattleCompleteKey,
                             {{AnalyticProperties::kBattleIdKey, std::string("Onboarding1")},
                              {AnalyticProperties::kTeamScoreKey, 1200LL},
                              {AnalyticProperties::kViaSkipButtonKey, false},
                              {AnalyticProperties::kDisplayDurationKey, 2.5}});
        analytics->SendEvent(AnalyticEvent::kScreenActivatedKey);
        analytics->SetUserProperty(AnalyticProperties::kCurrencyGoldKey, 350);
        // Properties are logged in the order of their names, not the order given: Display Duration
        // was passed last but is printed second.
        EXPECT_EQ(
            log.Texts(engine::LogLevel::Info),
            (std::vector<std::string>{
                "Analytics: user captain-1",
                "Analytics: Battle Complete {Battle Id: Onboarding1, Display Duration: 2.5, "
                "Team Score: 1200, Via Skip Button: False}",
                "Analytics: Screen Activated", "Analytics: user property Currency Gold = 350"}));
    }
    // The same, kept in the outbox between the session's start and end.
    std::vector<nlohmann::json> records = Records("analytics.jsonl");
    // Session Start, two events, one user property and Session End make five.
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[0]["name"], "Session Start");
    // The session opened when the component was added, before IdentifyUser, so its first record
    // has no user.
    EXPECT_TRUE(records[0]["user"].is_null());
    const nlohmann::json& complete = records[1];
    EXPECT_EQ(complete["kind"], "event");
    EXPECT_EQ(complete["name"], "Battle Complete");
    // JSON objects compare by key, so the order of the pairs does not matter here.
    EXPECT_EQ(complete["properties"], nlohmann::json({{"Battle Id", "Onboarding1"},
                                                      {"Team Score", 1200},
                                                      {"Via Skip Button", false},
                                                      {"Display Duration", 2.5}}));
    EXPECT_EQ(complete["user"], "captain-1");
    EXPECT_EQ(complete["key"], AnalyticsController::_kDevelopmentAPIKey);
    EXPECT_EQ(complete["session"], records[0]["session"]);
    EXPECT_TRUE(complete["time"].is_string());
    EXPECT_EQ(records[3]["kind"], "user_property");
    EXPECT_EQ(records[3]["value"], 350);
    EXPECT_EQ(records[4]["name"], "Session End");
    EXPECT_GE(records[4]["properties"]["Duration"].get<double>(), 0.0);
    // The key is stored with the record but must not appear in a captured log line.
    for (const auto& line : log.lines)
        EXPECT_EQ(line.text.find(AnalyticsController::_kDevelopmentAPIKey), std::string::npos);
}

TEST_F(AnalyticsTest, OnlyMappedEventsAreTracked) {
    engine::World world;
    auto* attribution = world.CreateGameObject("app")->AddComponent<AttributionController>();
    attribution->SendAnalyticEvent(AnalyticEvent::kAcquiredUnitLevelKey);
    EXPECT_TRUE(
        log.Contains("AttributionController: SendAnalyticEvent(Acquired Unit Level) - No "
                     "mapping found, event not tracked."));
    attribution->SendAnalyticEvent(AnalyticEvent::kBattleCompleteKey);
    EXPECT_TRUE(log.Contains(
        "AttributionController: SendAnalyticEvent(Battle Complete) - Mapping found, tracking "
        "event."));
    // Tracked once the client has started, in the first frame.
    EXPECT_FALSE(log.Contains("t2nq6w"));
    // One simulated frame is enough to start the client and send the event that was waiting for
    // it.
    engine::FrameLoop(world, engine::FrameLoop::Clock::Simulated).RunFrame();
    EXPECT_TRUE(log.Contains("AttributionController: EventToken: t2nq6w"));
    std::vector<nlohmann::json> records = Records("attribution.jsonl");
    // The install comes first although the event was requested before the client started. The
    // unmapped event left no record.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]["kind"], "install");
    EXPECT_EQ(records[1]["event_token"], "t2nq6w");
}

}  // namespace
}  // namespace varnholt
