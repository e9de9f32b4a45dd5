/*
 * Checks that the assertion macro yields its condition as a truth value and stays silent when it
 * holds. A broken one logs its message and expression; it then ends the process in debug builds
 * and yields false under NDEBUG.
 */
#include "engine/core/assert.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"

namespace {

TEST(Assert, AKeptPromiseIsTrueAndSilent) {
    test::LogCapture log;
    int value = 3;
    EXPECT_TRUE(VARNHOLT_ASSERT(value == 3, "three"));
    EXPECT_TRUE(log.lines.empty());
}

#ifndef NDEBUG
TEST(AssertDeathTest, ABrokenPromiseLogsAndStopsTheTestBuild) {
    const int* screen = nullptr;
    // The expected text is a regular expression, hence the escaped brackets.
    EXPECT_DEATH(VARNHOLT_ASSERT(screen, "a screen to show"),
                 "assertion failed: a screen to show \\(screen, .*assert_test.cpp:[0-9]+\\)");
}
#else
TEST(Assert, ABrokenPromiseLogsAndIsFalseInRelease) {
    test::LogCapture log;
    const int* screen = nullptr;
    EXPECT_FALSE(VARNHOLT_ASSERT(screen, "a screen to show"));
    EXPECT_TRUE(log.Contains("assertion failed: a screen to show (screen, "));
}
#endif

}  // namespace
