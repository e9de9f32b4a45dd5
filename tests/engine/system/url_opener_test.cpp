/*
 * Checks which addresses may be handed to an outside program and what happens when that program
 * cannot be started. OpenUrl reports failure by its return value and, for a missing program, also
 * in the log.
 */
#include "engine/system/url_opener.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"

namespace engine {
namespace {

TEST(UrlOpenerTest, OnlyWebAddressesWithoutControlCharactersAreOpened) {
    struct Case {
        const char* url;
        bool ok;
    };
    // The refused ones have another scheme, a space, a newline, a leading dash that a program
    // could take for an option, or nothing at all.
    for (Case c : {Case{"https://varnholt.games/varnholt-privacy-policy", true},
                   Case{"http://example.org/a?b=c", true}, Case{"file:///etc/passwd", false},
                   Case{"https://x.org/a b", false}, Case{"https://x.org/\n--help", false},
                   Case{"-https://x.org", false}, Case{"", false}})
        EXPECT_EQ(UrlOpener::IsAcceptableUrl(c.url), c.ok) << c.url;
}

TEST(UrlOpenerTest, AMissingBrowserLogsAndDoesNothing) {
    test::LogCapture log;
    UrlOpener::SetProgram("varnholt-no-such-browser");
    EXPECT_FALSE(UrlOpener::OpenUrl("https://varnholt.games/varnholt-privacy-policy"));
    EXPECT_TRUE(log.Contains("cannot start varnholt-no-such-browser"));
    // A program that exists is started with the address as its one argument.
    UrlOpener::SetProgram("true");
    EXPECT_TRUE(UrlOpener::OpenUrl("https://varnholt.games/varnholt-privacy-policy"));
    EXPECT_FALSE(UrlOpener::OpenUrl("javascript:alert(1)"));
    // The program is a static setting that outlives this test, so a real browser opener is left in
    // place.
    UrlOpener::SetProgram("xdg-open");
}

}  // namespace
}  // namespace engine
