// Icon bursts, pulsing badges and scrolling backgrounds in whole frames.
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/ui/graphic.h"
#include "game/ui/IconSpewUI.h"
#include "game/ui/NotificationBadgeUI.h"
#include "game/ui/RawImageTileAndScroll.h"
#include "tests/game/ui/widget_fixture.h"

namespace varnholt {
namespace {

using testing::WidgetWorld;

TEST(IconSpewUI, TheAmountTimesTheMultiplierWithinTheBounds) {
    WidgetWorld ui;
    auto* spew = ui.Add<IconSpewUI>("spew");
    // With the default settings 25 is cut to the upper bound of 10, 0 is raised to 1, 3.7 loses
    // its fraction and gives 3, and 10 lies exactly on the bound.
    struct Case {
        float amount;
        int count;
    } cases[] = {{25, 10}, {0, 1}, {3.7f, 3}, {10, 10}};
    for (const Case& c : cases) EXPECT_EQ(spew->GetDisplayCount(c.amount), c.count) << c.amount;
}

TEST(IconSpewUI, IconsFlyToTheTargetAndTheFirstArrivalIsReportedOnce) {
    // A fixed seed makes the random draws of the burst the same in every run.
    engine::Random::InitState(7);
    WidgetWorld ui;
    engine::ui::RectTransform* parent = ui.Rect("icons", ui.root(), {0, 0}, {10, 10});
    engine::ui::RectTransform* target = ui.Rect("target", ui.root(), {600, 300}, {10, 10});
    auto* spew = ui.Add<IconSpewUI>("spew");
    spew->Configure(WidgetWorld::MakeSprite("Coin", engine::Color::white(), 32, 32),
                    &parent->transform(), &target->transform());
    ui.world.Step(WidgetWorld::kFrame);
    int hits = 0;
    spew->targetHitEvent().Subscribe([&] { ++hits; });
    const float d = 1.0f;
    // Three icons start at (-200, 0) and head for the target at (600, 300), with `d` as the time
    // scale of the flight in seconds.
    spew->Spew(3, {-200, 0, 0}, d);
    ui.world.Step(WidgetWorld::kFrame);
    // The icons are made one after another, 0.06 s apart, so only the first exists after one
    // frame. That makes the last child of the parent certain to be the first icon.
    ASSERT_EQ(spew->liveIconCount(), 1u);
    engine::Transform* first = parent->transform().children().back();
    EXPECT_EQ(first->gameObject()->name(), "SpewIcon");
    // The third icon is made 0.12 s after the first, so all three are out by now, and even the
    // first is still far from its arrival at 0.95 s.
    ui.Run(0.3f);
    EXPECT_EQ(spew->liveIconCount(), 3u);
    // Every icon popped out to 50 units from the start, not yet on its way.
    for (engine::Transform* icon : parent->transform().children()) {
        // Adding 200 takes away the starting x, so the hypotenuse is the icon's distance from
        // where it started, whatever direction it took.
        engine::Vector3 p = icon->position();
        EXPECT_NEAR(std::hypot(p.x + 200, p.y), IconSpewUI::kSpewRadius, 1.0f);
    }
    EXPECT_EQ(hits, 0);
    // The first icon reaches the target after 0.95 d.
    ui.Run(0.7f);
    EXPECT_EQ(hits, 1);
    // About 1 s has passed, so the first icon has arrived but has not reached the 1.15 s at which
    // it goes. The pointer must not be used after the next run.
    EXPECT_NEAR(first->position().x, 600, 1.0f);
    EXPECT_NEAR(first->position().y, 300, 1.0f);
    // The last one leaves 1.15 d after it was made (2 × 0.06 s after the first).
    ui.Run(0.2f + 2 * IconSpewUI::kSpewInterval);
    EXPECT_EQ(spew->liveIconCount(), 0u);
    EXPECT_EQ(hits, 1);
    // The child list is checked one frame after the live count, which leaves time for the removed
    // icon objects to drop out of the hierarchy.
    ui.world.Step(WidgetWorld::kFrame);
    EXPECT_TRUE(parent->transform().children().empty());
}

TEST(NotificationBadgeUI, PulsesWhileShownAndRestsAtScaleOneWhenHidden) {
    WidgetWorld ui;
    auto* badge = ui.Add<NotificationBadgeUI>("badge");
    ui.world.Step(WidgetWorld::kFrame);
    // The starting values lie outside the pulse on the wrong sides, so the first sample replaces
    // both. The loop has to run long enough to meet both ends of the pulse.
    float lowest = 10, highest = 0;
    for (int i = 0; i < 120; ++i) {
        ui.world.Step(WidgetWorld::kFrame);
        float s = badge->transform().localScale().x;
        lowest = std::min(lowest, s);
        highest = std::max(highest, s);
    }
    EXPECT_NEAR(lowest, NotificationBadgeUI::kPulseFromScale, 0.02f);
    EXPECT_NEAR(highest, NotificationBadgeUI::kPulseToScale, 0.02f);
    // Hiding can catch the badge at any point of its pulse, so the scale is checked at once,
    // without a frame, and again after half a second in case the pulse is still running.
    badge->SetDisplayed(false);
    EXPECT_FALSE(badge->isDisplayed());
    EXPECT_FLOAT_EQ(badge->transform().localScale().x, 1.0f);
    ui.Run(0.5f);
    EXPECT_FLOAT_EQ(badge->transform().localScale().x, 1.0f);
}

TEST(RawImageTileAndScroll, TilesAtTexturePixelsAndScrollsWrapping) {
    WidgetWorld ui;
    engine::ui::RectTransform* rt = ui.Rect("waves", ui.root(), {0, 0}, {512, 256});
    auto* image = rt->gameObject()->AddComponent<engine::ui::RawImage>();
    // The rectangle is 512 × 256 and the texture 128 × 64, so it repeats 512 / 128 = 4 times
    // across and 256 / 64 = 4 times down. The width and height of 1 set below are replaced, while
    // the offset is kept.
    image->SetTexture(std::make_shared<engine::Image>(128, 64, engine::Color::white()));
    image->SetUvRect({0.5f, 0.25f, 1, 1});
    auto* tile = rt->gameObject()->AddComponent<RawImageTileAndScroll>();
    tile->scrollSpeedX = 5;  // half a UV width a second
    // A step of zero seconds sets the tiling without scrolling, so the offset is still the one
    // given above.
    ui.world.Step(0);
    engine::ui::Rect uv = image->uvRect();
    EXPECT_FLOAT_EQ(uv.width, 4);
    EXPECT_FLOAT_EQ(uv.height, 4);
    EXPECT_FLOAT_EQ(uv.y, 0.25f);
    ui.Run(1.0f);
    uv = image->uvRect();
    // 5 × 0.1 × 4 UV widths = 2 a second: 0.5 + 2 wraps back to 0.5.
    EXPECT_NEAR(uv.x, 0.5f, 0.02f);
    // After a whole second the offset is back where it began, which a picture standing still would
    // show too. An eighth of a second more adds 2 × 0.125 = 0.25 and so proves the movement.
    ui.Run(0.125f);
    EXPECT_NEAR(image->uvRect().x, 0.75f, 0.02f);
    EXPECT_FLOAT_EQ(image->uvRect().y, 0.25f);
    // Passing true also puts the offset back to zero, as the y value shows: scrolling had left it
    // at 0.25.
    tile->RefreshTextureScale(true);
    EXPECT_FLOAT_EQ(image->uvRect().y, 0);
    // A negative offset wraps upwards into the range from 0 to 1, where a plain remainder would
    // stay at -0.25.
    EXPECT_FLOAT_EQ(RawImageTileAndScroll::Wrap(-0.25f), 0.75f);
    EXPECT_FLOAT_EQ(RawImageTileAndScroll::Wrap(2.5f), 0.5f);
}

}  // namespace
}  // namespace varnholt
