/*
 * Drives a scroll view with simulated pointer input and checks where its content comes to rest.
 * The view is 300 units high and the content hangs from its top edge, so the content's anchored y
 * is the scroll offset, from 0 at the top to content height − 300 at the bottom. Pointer samples
 * take effect when the world steps, so input and frames alternate.
 */
#include <gtest/gtest.h>

#include "ui_fixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

struct ScrollWorld : uitest::UiWorld {
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    explicit ScrollWorld(float contentHeight) {
        RectTransform* view = Rect("scroll", root(), {0, 0}, {400, 300});
        view->gameObject()->AddComponent<ui::Image>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        content = Rect("content", &view->transform(), {0, 0}, {0, contentHeight});
        // Anchored across the view's top edge, the content takes the full width from a size delta
        // of 0 in x, and its top pivot makes position 0 the unscrolled state.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, contentHeight});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        world.Step(0.02f);
    }
    // Takes canvas points, not pixels. Press, moves and release each get their own frame, so the
    // number of steps sets the drag speed.
    void Drag(Vector2 from, Vector2 to, int steps, bool release = true) {
        EventSystem::SubmitPointer(0, Pixel(from), true);
        world.Step(1 / 60.0f);
        for (int i = 1; i <= steps; ++i) {
            EventSystem::SubmitPointer(0, Pixel(from + (to - from) * (float(i) / steps)), true);
            world.Step(1 / 60.0f);
        }
        if (release) {
            EventSystem::SubmitPointer(0, Pixel(to), false);
            world.Step(1 / 60.0f);
        }
    }
};

TEST(ScrollView, DragIsClampedToTheContent) {
    struct Case {
        // With content of 1000 the limit is 700: a drag of 150 passes unchanged, 2000 stops at 700
        // and −300 at 0.
        float dragY, expected;
    } cases[] = {{150, 150}, {2000, 700}, {-300, 0}};
    for (const Case& c : cases) {
        ScrollWorld ui(1000);
        ui.scroll->inertia = false;
        ui.Drag({0, 0}, {0, c.dragY}, 5);
        EXPECT_NEAR(ui.content->anchoredPosition().y, c.expected, 1e-3) << c.dragY;
        EXPECT_NEAR(ui.scroll->ClampOffset().y, 0, 1e-3);
    }
}

TEST(ScrollView, InertiaCarriesOnAndSlowsDown) {
    ScrollWorld ui(3000);
    // That is 50 units a frame, about 3000 units a second.
    ui.Drag({0, -100}, {0, 100}, 4);  // a quick flick upwards
    float released = ui.content->anchoredPosition().y;
    EXPECT_GT(ui.scroll->velocity().y, 100);
    for (int i = 0; i < 10; ++i) ui.world.Step(1 / 60.0f);
    float later = ui.content->anchoredPosition().y;
    EXPECT_GT(later, released);
    for (int i = 0; i < 600; ++i) ui.world.Step(1 / 60.0f);
    // Exact equality requires the decaying velocity to end at zero within these ten seconds, not
    // merely come near it.
    EXPECT_EQ(ui.scroll->velocity(), Vector2(0, 0));
    EXPECT_LE(ui.content->anchoredPosition().y, 2700 + 1e-3);
    EXPECT_GE(ui.content->anchoredPosition().y, later);
}

TEST(ScrollView, InertiaStopsAtTheBounds) {
    ScrollWorld hard(400);  // a flick into the end stops there at once
    // The range is only 400 − 300 = 100, so this drag of 300 already runs past the end.
    hard.Drag({0, -100}, {0, 200}, 3);
    for (int i = 0; i < 5; ++i) hard.world.Step(1 / 60.0f);
    EXPECT_NEAR(hard.content->anchoredPosition().y, 100, 1e-3);
    EXPECT_EQ(hard.scroll->velocity(), Vector2(0, 0));
}

TEST(ScrollView, ShortContentStaysPutAndNormalizedPositionsRoundTrip) {
    {
        ScrollWorld small(200);
        small.Drag({0, 0}, {0, 120}, 3);
        EXPECT_NEAR(small.content->anchoredPosition().y, 0, 1e-3);
    }
    ScrollWorld ui(1300);
    ui.scroll->SetNormalizedPosition({0, 0});  // bottom
    EXPECT_NEAR(ui.content->anchoredPosition().y, 1000, 1e-3);
    // Normalized y runs from the bottom up, against the offset: (1 − 0.25) × 1000 = 750.
    ui.scroll->SetNormalizedPosition({0, 0.25f});
    EXPECT_NEAR(ui.content->anchoredPosition().y, 750, 1e-3);
    EXPECT_NEAR(ui.scroll->normalizedPosition().y, 0.25f, 1e-4);
}

}  // namespace
