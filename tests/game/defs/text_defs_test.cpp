/*
 * Checks how TextDefs writes countdowns and how it looks up texts by type, id and sub id. The
 * countdown tests need no setup, while the lookup test installs a table, reads from it and clears
 * it again because the tables are static.
 */
#include <gtest/gtest.h>

#include "game/app/DebugEx.h"
#include "game/app/DebugLoggerChannels.h"
#include "game/defs/TextDefs.h"
#include "support/log_capture.h"

using varnholt::eTextGeneral;
using varnholt::eTextType;
using varnholt::TextDefs;

namespace {
TEST(TextDefs, CountdownTextsShowTheTwoLargestUnits) {
    // Fractions are cut off, not rounded: 59.9 gives 59. The short form takes the largest unit and
    // the next one down, and drops that one when it is zero, so 3605 is 1h without its 5 seconds.
    // In the digital form seconds have two digits; minutes after hours have no leading zero unless
    // days are shown.
    struct {
        double seconds;
        const char* shortText;
        const char* digital;
    } cases[] = {
        {0, "0s", "0:00"},         {9.5, "9s", "0:09"},         {59.9, "59s", "0:59"},
        {60, "1m", "1:00"},        {61, "1m 1s", "1:01"},       {65, "1m 5s", "1:05"},
        {600, "10m", "10:00"},     {3599, "59m 59s", "59:59"},  {3600, "1h", "1:0:00"},
        {3605, "1h", "1:0:05"},    {3660, "1h 1m", "1:1:00"},   {3661, "1h 1m", "1:1:01"},
        {3907, "1h 5m", "1:5:07"}, {86400, "1d", "1:00:00:00"}, {90000, "1d 1h", "1:01:00:00"},
    };
    for (auto& c : cases) {
        EXPECT_EQ(TextDefs::GetCountdownText(c.seconds), c.shortText) << c.seconds;
        EXPECT_EQ(TextDefs::GetCountdownDigitalText(c.seconds), c.digital) << c.seconds;
    }
}

TEST(TextDefs, CountdownTextsOfTimeSpans) {
    using namespace std::chrono_literals;
    EXPECT_EQ(TextDefs::GetCountdownText(2h + 5min), "2h 5m");
    EXPECT_EQ(TextDefs::GetCountdownText(1500ms), "1s");
    EXPECT_EQ(TextDefs::GetCountdownDigitalText(65s), "1:05");
    EXPECT_EQ(TextDefs::GetCountdownDigitalText(3661s), "1:1:01");
}

TEST(TextDefs, LookupByTypeIdAndSubId) {
    // The logger comes first, since the lookup of a missing id is checked by its warning.
    varnholt::DebugEx::SetLoggingInterface(varnholt::DebugLoggerChannels::GetDefaultClientLogger());
    TextDefs::SetTextTable(
        eTextType::General,
        {{"ScreenPolicy", {{"Text", "Welcome aboard"}, {"AcceptButton", "Accept"}}}});
    // Capturing starts after the setup, so the lines hold only what the lookups log.
    test::LogCapture log;
    EXPECT_EQ(TextDefs::GetText(eTextType::General, eTextGeneral::ScreenPolicy), "Welcome aboard");
    EXPECT_EQ(TextDefs::GetText(eTextType::General, "ScreenPolicy", "AcceptButton"), "Accept");
    EXPECT_TRUE(log.lines.empty());
    EXPECT_FALSE(TextDefs::GetText(eTextType::General, "ScreenHub", "Text"));
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              (std::vector<std::string>{
                  " <color=#FFE4B5>[Text]</color> GetText: Can't find text id - id: ScreenHub"}));
    // Keeps this table from being seen by later tests in the same process.
    TextDefs::ClearTextInfos();
}
}  // namespace
