/*
 * Checks number formatting with patterns such as {0:N0}, the shortest text for a number without a
 * pattern, and the answer to malformed patterns and unbound culture types. The larger checks are
 * tables of expected and actual text: Format runs while the array is built, and a loop compares
 * the results afterwards. Where a warning is expected, a LogCapture has to exist before the call.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/app/AppDefs.h"
#include "game/app/TextFormat.h"
#include "support/log_capture.h"

using varnholt::AppDefs;
using varnholt::eCultureNumberType;
using varnholt::TextFormat::Format;

namespace {
TEST(TextFormat, NumberPatternsInTheEnglishCulture) {
    struct Case {
        // A label for the failure message; some entries add words to it, so the pattern really
        // used is the one passed to Format.
        std::string format;
        std::string expected;
        std::string got;
    } cases[] = {
        {"{0}", "1234567", Format("{0}", {1234567})},
        {"{0:N0}", "1,234,567", Format("{0:N0}", {1234567})},
        {"{0:N0} negative", "-1,234", Format("{0:N0}", {-1234})},
        {"{0:N}", "1,234.50", Format("{0:N}", {1234.5})},
        {"{0:C0}", "$1,234", Format("{0:C0}", {1234})},
        {"{0:C}", "$1,234.00", Format("{0:C}", {1234})},
        {"{0:0} rounds half away from zero", "3", Format("{0:0}", {2.5})},
        {"{0:0} of a float", "59", Format("{0:0}", {59.4f})},
        {"{3:00}", "07", Format("{3:00}", {0, 0, 0, 7})},
        {"{1:0}:{2:00}", "5:07", Format("{1:0}:{2:00}", {0, 5, 7})},
        {"{0:0.0}", "2.5", Format("{0:0.0}", {2.46})},
        {"{0:D3}", "007", Format("{0:D3}", {7})},
        {"{0:F1}", "-0.5", Format("{0:F1}", {-0.46})},
        {"text and escapes", "{5} gold", Format("{{{0}}} gold", {5})},
        {"strings", "Sloop, 2nd", Format("{0}, {1}", {"Sloop", "2nd"})},
        {"alignment", "  42|42  ", Format("{0,4}|{0,-4}", {42})},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.format;
}

// A float is printed with the digits a float needs, so 0.1f gives 0.1, while the double sum 0.1 +
// 0.2 needs seventeen digits. Plain notation still covers 0.0001 and 123456789012345; 0.00001 and
// 1e15 switch to an exponent.
TEST(TextFormat, NumbersWithoutPatternPrintTheirShortestRoundTrip) {
    struct Case {
        std::string expected;
        std::string got;
    } cases[] = {
        {"1.8", Format("{0}", {1.8f})},
        {"0.1", Format("{0}", {0.1f})},
        {"-2.5", Format("{0}", {-2.5f})},
        {"16777216", Format("{0}", {16777216.0f})},
        {"0.30000000000000004", Format("{0}", {0.1 + 0.2})},
        {"1.8", Format("{0}", {1.8})},
        {"3", Format("{0}", {3.0})},
        {"0.0001", Format("{0}", {0.0001})},
        {"1E-05", Format("{0}", {0.00001})},
        {"123456789012345", Format("{0}", {123456789012345.0})},
        {"1E+15", Format("{0}", {1e15})},
        {"-1.5E+20", Format("{0}", {-1.5e20f})},
        {"x=1.8 |  0.5", Format("x={0} |{1,5}", {1.8f, 0.5f})},
        {"1.80", Format("{0:F2}", {1.8f})},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
    for (float value : {1.8f, 3.14159274f, 1e-7f, 123456.789f}) {
        std::string text = varnholt::TextFormat::RoundTrip(value);
        // Exact equality, with no tolerance, is what makes the text a round trip.
        EXPECT_EQ(std::strtof(text.c_str(), nullptr), value) << text;
    }
}

TEST(TextFormat, MalformedFormatsGiveTheTextAndOneWarning) {
    for (const char* broken : {"{0", "{x}", "{1}", "}", "{0:Q}", "{0:N123}"}) {
        // A new capture for each pattern keeps the expected count at one. {1} is malformed here
        // because a single argument has index 0 alone.
        test::LogCapture log;
        EXPECT_EQ(Format(broken, {5}), broken);
        EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1u) << broken;
    }
}

TEST(TextFormat, CultureNumbersFallBackToPlainDigits) {
    test::LogCapture log;
    EXPECT_EQ(AppDefs::GetCultureTypeForNumber(1234567, eCultureNumberType::Number, false),
              "1,234,567");
    EXPECT_EQ(AppDefs::GetCultureTypeForNumber(5, eCultureNumberType::Currency, false), "$5");
    // Checked before the None call below, which logs a warning of its own.
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(AppDefs::GetCultureTypeForNumber(5, eCultureNumberType::None, false), "5");
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              (std::vector<std::string>{"Value is not bound to a culture"}));
}
}  // namespace
