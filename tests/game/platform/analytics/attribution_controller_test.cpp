/*
 * Checks what the attribution controller reports after a start, an event or a callback. A first
 * start in an empty data folder counts as an install and a later one as a session, and an outbox
 * that cannot be written gives failures. Those tests add the component to a world and run one
 * simulated frame, by the end of which the results are in the log. The last test calls the static
 * callbacks directly and needs neither a world nor a folder.
 */
#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/core/world.h"
#include "game/platform/AttributionController.h"
#include "game/platform/analytics/analytics_fixture.h"

namespace varnholt {
namespace {

using test_support::AnalyticsTest;

// Returns the info lines that begin with the prefix, in the order they were logged. Searching
// backwards from position 0 can match at the very start and nowhere else.
std::vector<std::string> InfoLinesOf(const test::LogCapture& log, const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& line : log.Texts(engine::LogLevel::Info))
        if (line.rfind(prefix, 0) == 0) out.push_back(line);
    return out;
}

// The caller owns the world and decides when the component goes away; this runs just the one frame
// in which it starts.
void StartOnce(engine::World& world) {
    world.CreateGameObject("app")->AddComponent<AttributionController>();
    engine::FrameLoop(world, engine::FrameLoop::Clock::Simulated).RunFrame();
}

TEST_F(AnalyticsTest, TheFirstStartIsAnInstallAndLaterOnesAreSessions) {
    {
        // Each start has its own world, while the data folder stays in place between them, as it
        // would between two runs of the game.
        engine::World world;
        StartOnce(world);
    }
    EXPECT_TRUE(log.Contains("AttributionController: Start()"));
    EXPECT_TRUE(log.Contains("AttributionController: Message: Install recorded"));
    EXPECT_TRUE(log.Contains("AttributionController: Tracker name: Organic"));
    // Drops the first start's lines, so the checks below, above all the one for a missing
    // "Attribution changed!", see the second start alone.
    log.lines.clear();
    {
        engine::World world;
        StartOnce(world);
    }
    EXPECT_TRUE(log.Contains("AttributionController: Session tracked successfully!"));
    EXPECT_TRUE(log.Contains("AttributionController: Message: Session recorded"));
    EXPECT_FALSE(log.Contains("Attribution changed!"));
    // The client's own lines, in a development build.
    EXPECT_TRUE(log.Contains("[Attribution]: session recorded"));

    std::vector<nlohmann::json> records = Records("attribution.jsonl");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]["kind"], "install");
    EXPECT_EQ(records[1]["kind"], "session");
    // The id made for the install is kept and used again by the later session.
    EXPECT_EQ(records[1]["adid"], records[0]["adid"]);
    EXPECT_EQ(records[1]["app_token"], AttributionController::_kAppToken);
    EXPECT_EQ(records[1]["environment"], "sandbox");
    // The token is written to the records but must stay out of the log.
    for (const auto& line : log.lines)
        EXPECT_EQ(line.text.find(AttributionController::_kAppToken), std::string::npos);
}

TEST_F(AnalyticsTest, AnEventThatCannotBeRecordedIsReportedAsFailed) {
    // A folder that already has the outbox's name cannot be opened as a file for writing, so
    // recording fails whatever the user's permissions are.
    std::filesystem::create_directories(dir / "attribution.jsonl");
    engine::World world;
    world.CreateGameObject("app")->AddComponent<AttributionController>()->SendEvent(
        AttributionController::kTutorialCompletionId);
    engine::FrameLoop(world, engine::FrameLoop::Clock::Simulated).RunFrame();
    EXPECT_TRUE(log.Contains("AttributionController: SendEvent(g7hd3v)"));
    EXPECT_TRUE(log.Contains("AttributionController: Session tracking failed!"));
    // The prefix also fits "EventToken" but not the earlier "SendEvent" line, which has another
    // word at that place.
    std::vector<std::string> failure = InfoLinesOf(log, "AttributionController: Event");
    EXPECT_EQ(failure, (std::vector<std::string>{"AttributionController: Event tracking failed!",
                                                 "AttributionController: EventToken: g7hd3v"}));
    // This line does not begin with the prefix used above, so it is checked separately.
    EXPECT_EQ(log.Texts(engine::LogLevel::Info).back(), "AttributionController: WillRetry: False");
}

// Runs each callback against the exact lines it should log. A detail that is not set gives no
// line, while WillRetry is printed for true and false alike and a null deeplink has a line of its
// own.
TEST(AttributionCallbacksTest, EachLogsItsFirstLineAndThePresentDetails) {
    struct Case {
        std::function<void()> call;
        std::vector<std::string> lines;
    };
    const std::string p = "AttributionController: ";
    AttributionEventFailure failure;
    failure.message = "m";
    failure.willRetry = true;
    AttributionData data;
    data.network = "Organic";
    data.adid = "a1";
    std::vector<Case> cases = {
        {[] {
             // The fields are given by position. The two empty ones add no line, and the last is
             // the text "{}", printed as it stands.
             AttributionController::EventSuccessCallback({"m", "t", {}, "h4vt2n", {}, "{}"});
         },
         {p + "Event tracked successfully!", p + "Message: m", p + "Timestamp: t",
          p + "EventToken: h4vt2n", p + "JsonResponse: {}"}},
        {[&] { AttributionController::EventFailureCallback(failure); },
         {p + "Event tracking failed!", p + "Message: m", p + "WillRetry: True"}},
        {[] {
             AttributionController::SessionSuccessCallback({{}, {}, "a1", {}});
         },
         {p + "Session tracked successfully!", p + "Adid: a1"}},
        {[] { AttributionController::SessionFailureCallback({}); },
         {p + "Session tracking failed!", p + "WillRetry: False"}},
        {[] { AttributionController::DeferredDeeplinkCallback("varnholt://cove"); },
         {p + "Deferred deeplink reported!", p + "Deeplink URL: varnholt://cove"}},
        {[] { AttributionController::DeferredDeeplinkCallback(std::nullopt); },
         {p + "Deferred deeplink reported!", p + "Deeplink URL is null!"}},
        {[&] { AttributionController::AttributionChangedCallback(data); },
         {p + "Attribution changed!", p + "Network: Organic", p + "ADID: a1"}},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps the lines of one callback out of the next comparison.
        test::LogCapture log;
        c.call();
        EXPECT_EQ(log.Texts(engine::LogLevel::Info), c.lines);
    }
}

}  // namespace
}  // namespace varnholt
