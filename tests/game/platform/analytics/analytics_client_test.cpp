/*
 * Checks which calls on an analytics client leave a record in the outbox file, and what that file
 * holds after the writing process is killed. The client is used directly, with no controller or
 * world around it. The kill test forks a child that logs without pause, and the parent kills it,
 * reaps it and then reads the file. Both tests read their records back through the fixture, whose
 * data folder the client writes into.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/system/line_outbox.h"
#include "game/platform/analytics/AnalyticsClient.h"
#include "game/platform/analytics/analytics_fixture.h"

namespace varnholt {
namespace {

using test_support::AnalyticsTest;

TEST_F(AnalyticsTest, FocusChangesAreSessionEventsAndNothingIsKeptBeforeTheSessionStarts) {
    AnalyticsClient client;
    client.LogEvent("Early", {});
    client.SetTrackingSessionEvents(true);
    client.Initialize("k");
    client.OnApplicationFocus(false);
    client.OnApplicationFocus(true);
    client.EndSession();
    client.LogEvent("Late", {});
    EXPECT_EQ(Names("analytics.jsonl"), (std::vector<std::string>{"Session Start", "Session Focus",
                                                                  "Session Focus", "Session End"}));
    // Record 0 is the session start, so record 1 is the first focus change, the loss of focus.
    EXPECT_EQ(Records("analytics.jsonl")[1]["properties"]["Has Focus"], false);
}

TEST_F(AnalyticsTest, TheOutboxSurvivesKillsMidWriteWithEveryLineReadable) {
    const std::string path = (dir / "analytics.jsonl").string();
    // Properties long enough that one line spans several pages of the file.
    AnalyticProperties big = {{"Dialogue Line Id", std::string(20000, 'w')},
                              {"Display Duration", 1.25}};
    for (int round = 0; round < 24; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            AnalyticsClient client(1 << 22);
            client.Initialize("k");
            client.LogEvent("Dialogue Line Complete", big);
            char one = 1;
            // The byte goes out after one LogEvent has returned, so the parent does not kill a
            // child that has yet to log anything.
            if (write(ready[1], &one, 1) != 1) _exit(1);
            for (long i = 0; i < 1'000'000; ++i) client.LogEvent("Dialogue Line Complete", big);
            // _exit keeps the child from returning into the test runner and from running exit
            // handlers inherited from the parent.
            _exit(0);
        }
        // Killed while it writes: some time after its first line, a different time each round.
        char one = 0;
        ASSERT_EQ(read(ready[0], &one, 1), 1);
        close(ready[0]);
        close(ready[1]);
        // The wait grows from 0 in round 0 to 4600 microseconds in round 23.
        usleep(200 * round);
        kill(child, SIGKILL);
        int status = 0;
        // Once the child is reaped it cannot append any more, so both reads below see the same
        // file.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        std::vector<std::string> lines;
        std::string error;
        ASSERT_TRUE(engine::LineOutbox::ReadLines(path, 1 << 24, lines, error)) << error;
        // Every whole line is a whole record.
        EXPECT_EQ(Records("analytics.jsonl").size(), lines.size()) << "round " << round;
    }
    // The next run writes after the last whole line, whatever the kill left behind it.
    size_t before = Records("analytics.jsonl").size();
    {
        AnalyticsClient client(1 << 22);
        client.Initialize("k");
        client.LogEvent("Battle Start", {{"Battle Id", std::string("Cove")}});
    }
    std::vector<nlohmann::json> after = Records("analytics.jsonl");
    // Session events are not switched on here, so the new client adds its one event and no session
    // start.
    ASSERT_EQ(after.size(), before + 1);
    EXPECT_EQ(after.back()["name"], "Battle Start");
    EXPECT_GT(before, 0u);
}

}  // namespace
}  // namespace varnholt
