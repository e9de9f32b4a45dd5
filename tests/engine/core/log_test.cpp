/*
 * Checks how the log writes control characters and how it reports a file that fails. Text handed
 * to the log may hold line breaks or terminal sequences; they come out as visible escapes, so one
 * call stays one line.
 */
#include <gtest/gtest.h>

#include "support/log_capture.h"

namespace {

TEST(Log, ControlCharactersFromOutsideAreWrittenEscaped) {
    struct Case {
        std::string text, written;
    };
    const Case cases[] = {
        {"cannot load the scene 'Hub'", "cannot load the scene 'Hub'"},
        {"scene 'a\nerror: forged line'", "scene 'a\\nerror: forged line'"},
        {"scene '\x1b[2J\x1b]0;title\x07'", "scene '\\x1b[2J\\x1b]0;title\\x07'"},
        {"tab\tand\rreturn\x7f", "tab\\tand\\rreturn\\x7f"},
        {"Ümlaut stays", "Ümlaut stays"},
    };
    for (const Case& c : cases) {
        test::LogCapture log;
        engine::Log::Error(c.text);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].text, c.written);
    }
}

TEST(Log, AFileThatCannotBeWrittenIsReportedOnce) {
    // On Linux this device opens normally but refuses each write for lack of space, so the failure
    // appears only with the first line.
    ASSERT_TRUE(engine::Log::OpenFile("/dev/full"));
    EXPECT_FALSE(engine::Log::fileFailed());
    // With normal output to stderr off, the captured text can hold only the failure report.
    engine::Log::SetStderrEnabled(false);
    testing::internal::CaptureStderr();
    engine::Log::Info("first");
    engine::Log::Info("second");
    std::string said = testing::internal::GetCapturedStderr();
    engine::Log::SetStderrEnabled(true);
    EXPECT_TRUE(engine::Log::fileFailed());
    // Two lines were logged, but the report comes once.
    EXPECT_EQ(said, "error: cannot write the log file /dev/full: No space left on device\n");
    engine::Log::CloseFile();
}

}  // namespace
