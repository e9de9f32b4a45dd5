/*
 * Checks the text that DebugEx hands to the engine's log, and how the log turns colour markup into
 * terminal colour. LogCapture collects the lines and the tests compare them by level. The logging
 * interface is shared by the whole process: the first test relies on none being set yet, while the
 * second sets one that stays in place, so the order of the two matters.
 */
#include <gtest/gtest.h>

#include "game/app/DebugEx.h"
#include "game/app/DebugLoggerChannels.h"
#include "support/log_capture.h"

using engine::LogLevel;
using varnholt::DebugEx;
using varnholt::DebugLoggerChannels;

namespace {
TEST(Logging, FallbackIsInstalledOnceAndDropsChannelledInformation) {
    // Capture starts before the first DebugEx call, so that the notice it prints to standard
    // output is caught.
    testing::internal::CaptureStdout();
    test::LogCapture log;
    DebugEx::LogWarning("Other", "first");
    DebugEx::Log("General", "dropped");
    DebugEx::LogError("Other", "second");
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("No logging interface found"), std::string::npos);
    EXPECT_EQ(out.find('\n'), std::string::npos) << "the notice has no line end";
    // With the text known to be present, equal first and last positions mean that three calls
    // printed it once.
    EXPECT_EQ(out.find("No logging interface found"), out.rfind("No logging interface found"));
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              (std::vector<std::string>{" <color=#ffffff>[Other]</color> first"}));
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{" <color=#ffffff>[Other]</color> second"}));
    EXPECT_TRUE(log.Texts(LogLevel::Info).empty());
}

TEST(Logging, DefaultClientLoggerFiltersInformationByChannelOnly) {
    DebugEx::SetLoggingInterface(DebugLoggerChannels::GetDefaultClientLogger());
    test::LogCapture log;
    // This information is dropped while the error on the same channel below gets through.
    DebugEx::Log(DebugLoggerChannels::kSaveData, "saved");
    DebugEx::LogError(DebugLoggerChannels::kSaveData, "broken");
    DebugEx::Log(DebugLoggerChannels::kGeneral, "upgraded");
    DebugEx::Log(DebugLoggerChannels::kScreen, nullptr);
    DebugEx::Log("plain, unfiltered");
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{" <color=#FFE4B5>[Save Data]</color> broken"}));
    EXPECT_EQ(
        log.Texts(LogLevel::Info),
        (std::vector<std::string>{" <color=#ff6900>[General]</color> upgraded",
                                  " <color=#FFE4B5>[Screen]</color> Null", "plain, unfiltered"}));
}

TEST(Logging, ColourMarkupBecomesTerminalColourOrStaysText) {
    std::string line = " <color=#ff6900>[General]</color> hi";
    // ff6900 splits into the bytes 255, 105 and 0, and the closing tag becomes the reset code.
    EXPECT_EQ(engine::Log::ConvertColourMarkup(line, true),
              " \x1b[38;2;255;105;0m[General]\x1b[0m hi");
    EXPECT_EQ(engine::Log::ConvertColourMarkup(line, false), " [General] hi");
    // zz is not a hexadecimal colour, so the tag stays as text even with colour on.
    EXPECT_EQ(engine::Log::ConvertColourMarkup("<color=#zz>x", true), "<color=#zz>x");
}
}  // namespace
