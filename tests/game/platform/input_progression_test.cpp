/*
 * Starts a ten-second wait that progression input can cut short, sends one kind of input to a
 * fresh world, and checks whether the wait has ended.
 */
#include <gtest/gtest.h>

#include "game/app/TaskEx.h"
#include "game/platform/input/InputProgression.h"
#include "input_test_support.h"

namespace {
using input_test::InputWorld;

struct ProgressionWorld : InputWorld {
    ProgressionWorld() : InputWorld(160) {
        varnholt::TaskEx::SetProgressionInput(std::make_shared<varnholt::InputProgression>(*input));
        Step();
    }
    // The progression input is shared static state built on this world's controller, so it is
    // cleared here, before the base class destroys that controller.
    ~ProgressionWorld() { varnholt::TaskEx::SetProgressionInput(nullptr); }
};

TEST(InputProgression, SpaceOrTheFirstFingerLiftedSkipsTheWait) {
    struct Case {
        const char* name;
        void (*press)(engine::InputDriver&);
        bool skipped;
    } cases[] = {
        {"space", [](engine::InputDriver& d) { d.KeyDown(engine::KeyCode::Space); }, true},
        {"finger 0 lifted",
         [](engine::InputDriver& d) {
             d.TouchDown(0, {100, 100});
             d.TouchUp(0);
         },
         true},
        {"another key", [](engine::InputDriver& d) { d.KeyDown(engine::KeyCode::E); }, false},
    };
    for (const Case& c : cases) {
        // A new world for each case keeps a key still held in one from skipping the next.
        ProgressionWorld w;
        engine::Task<bool> wait = varnholt::TaskEx::DelayOrProgressionInput(10.0f);
        c.press(w.driver);
        // Three frames are under 0.1 s, so a finished wait can only have been skipped.
        w.Step(3);
        EXPECT_EQ(wait.done(), c.skipped) << c.name;
        if (wait.done()) {
            EXPECT_TRUE(wait.result()) << c.name;
        }
    }
}
}  // namespace
