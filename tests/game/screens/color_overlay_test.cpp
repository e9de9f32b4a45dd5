/*
 * Times the fade of a full-colour overlay in a small world of its own, with a simulated clock so
 * that the result does not depend on the machine. Each case builds a canvas with the overlay under
 * it, starts an alpha transition and runs frames until the task is done, then compares the elapsed
 * game time with distance divided by speed.
 */
#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/screens/ColorOverlayUI.h"

namespace varnholt {
namespace {

struct Case {
    float from, to;
};

TEST(ColorOverlayUITest, AlphaTransitionsAtSpeedTwoLastAFractionOfASecond) {
    for (Case c : {Case{0, 0.3f}, Case{0.3f, 0}}) {
        engine::World world;
        engine::FrameLoop loop(world, engine::FrameLoop::Clock::Simulated);
        loop.SetTargetFrameRate(100);
        engine::GameObject* canvas = world.CreateGameObject("Canvas");
        canvas->AddComponent<engine::ui::RectTransform>();
        canvas->AddComponent<engine::ui::Canvas>();
        engine::GameObject* go = world.CreateGameObject("FadeOverlay", &canvas->transform());
        go->AddComponent<engine::ui::RectTransform>();
        auto* overlay = go->AddComponent<ColorOverlayUI>();
        overlay->SetColor(engine::Color::black());
        EXPECT_TRUE(overlay->image()->raycastTarget());
        // One frame runs before the start time is taken, so the measurement begins from a running
        // loop.
        loop.RunFrame();
        double start = engine::Time::time();
        auto task = overlay->AlphaTransition(c.from, c.to, 2);
        double end = -1;
        // At 10 ms a frame, 100 frames allow 1 s; a transition that never ends leaves end at -1
        // and fails the check below.
        for (int i = 0; i < 100 && end < 0; ++i) {
            loop.RunFrame();
            if (task.done()) end = engine::Time::time();
        }
        ASSERT_GE(end, 0);
        // 0.3 opacity units at 2 per second: 0.15 s, to within one 10 ms frame.
        EXPECT_NEAR(end - start, 0.15, 0.0101) << c.from << " -> " << c.to;
        EXPECT_FLOAT_EQ(overlay->alpha(), c.to);
    }
}

}  // namespace
}  // namespace varnholt
