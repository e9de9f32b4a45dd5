#include "engine/core/fatal_error.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace {

// Thrown where nothing catches it (a thread of its own), as it would escape the game's main.
template <class E>
void ThrowUncaught(E e) {
    engine::InstallFatalErrorHandler();
    std::thread([e] { throw e; }).join();
}

TEST(FatalErrorDeathTest, AnUncaughtFailureEndsWithOneErrorLineAndExitCodeOne) {
    EXPECT_EXIT(ThrowUncaught(std::bad_alloc()), testing::ExitedWithCode(1),
                "error: out of memory\n");
    EXPECT_EXIT(ThrowUncaught(std::runtime_error("the sea ran dry")), testing::ExitedWithCode(1),
                "error: the sea ran dry\n");
    EXPECT_EXIT(ThrowUncaught(7), testing::ExitedWithCode(1),
                "error: the program stopped on an unexpected failure\n");
}

}  // namespace
