// Fill bars in whole frames: the fill, its number and text, and its animation on real time.
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/ui/FillBarWithNumberUI.h"
#include "game/ui/FillBarWithTextUI.h"
#include "game/ui/NumberTextUI.h"
#include "tests/game/ui/widget_fixture.h"

namespace varnholt {
namespace {

using testing::WidgetWorld;

// A bar object with a fill image and a label child; `T` is the bar kind.
template <class T>
T* MakeBar(WidgetWorld& ui, bool withNumber = false) {
    // The fill image and the label are in place before the bar component is added, so the bar can
    // find its label among its children. The image is handed over explicitly afterwards.
    engine::ui::RectTransform* bar = ui.Rect("bar", ui.root(), {0, 0}, {400, 60});
    engine::ui::RectTransform* fill = ui.Rect("fill", &bar->transform(), {0, 0}, {400, 60});
    auto* image = fill->gameObject()->AddComponent<engine::ui::Image>();
    image->SetType(engine::ui::ImageType::Filled);
    engine::ui::RectTransform* label = ui.Rect("label", &bar->transform(), {0, 0}, {400, 60});
    label->gameObject()->AddComponent<engine::ui::Text>();
    // The number component goes on the same object as the text it writes to, and only the bars
    // that show a number need it.
    if (withNumber) label->gameObject()->AddComponent<NumberTextUI>();
    T* component = bar->gameObject()->AddComponent<T>();
    component->SetFillImage(image);
    return component;
}

TEST(FillBarUI, AnimatesOnRealTimeWhileTheGameIsPaused) {
    WidgetWorld ui;
    auto* bar = MakeBar<FillBarUI>(ui);
    // This also sets the maximum to 10, which the animation below keeps: its target of 5 becomes a
    // fill of 5 / 10 = 0.5.
    bar->SetFill(0, 10);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0);
    engine::Time::SetTimeScale(0);
    int completed = 0;
    // 0 → 0.5 at 2 fill units a second: a quarter of a second.
    bar->TweenFill(5, 2, [&] { ++completed; });
    ui.Run(0.125f);
    EXPECT_GT(bar->fillAmount(), 0.1f);
    EXPECT_LT(bar->fillAmount(), 0.5f);
    EXPECT_EQ(completed, 0);
    // The total is now 0.275 s, just past the 0.25 s the animation needs.
    ui.Run(0.15f);
    // The time scale is shared by the whole program, so it must go back to 1 or later tests would
    // run paused.
    engine::Time::SetTimeScale(1);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.5f);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(bar->maxValue(), 10);
}

TEST(FillBarUI, ANewAnimationKillsTheRunningOneWithoutItsCallback) {
    WidgetWorld ui;
    auto* bar = MakeBar<FillBarUI>(ui);
    bar->SetFill(0, 1);
    int first = 0, second = 0;
    bar->TweenFill(1, 1, [&] { ++first; });
    ui.Run(0.1f);
    bar->TweenFill(0, 1, [&] { ++second; });
    // The second animation starts from a fill of about 0.1 and needs roughly 0.1 s to reach 0. A
    // first one still running would have pushed the bar up again by now.
    ui.Run(0.5f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0);
}

TEST(FillBarUI, AMaximumOfZeroShowsAFullBar) {
    WidgetWorld ui;
    auto* bar = MakeBar<FillBarUI>(ui);
    // Dividing 120 by a maximum of 0 gives no usable fill, so this case has its own answer, a full
    // bar.
    bar->SetFill(120, 0);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1);
}

TEST(FillBarWithNumberUI, TheNumberIsTheValueRoundedHalfToEven) {
    WidgetWorld ui;
    auto* bar = MakeBar<FillBarWithNumberUI>(ui, true);
    ASSERT_NE(bar->numberText(), nullptr);
    // 2.5 and 3.5 both lie halfway between two whole numbers and go to the even one, 2 and 4. 7.4
    // and 7.6 go to the nearest.
    struct Case {
        float value;
        int shown;
    } cases[] = {{2.5f, 2}, {3.5f, 4}, {7.4f, 7}, {7.6f, 8}};
    for (const Case& c : cases) {
        bar->SetFill(c.value, 10);
        EXPECT_EQ(bar->numberText()->value(), c.shown) << c.value;
        EXPECT_FLOAT_EQ(bar->fillAmount(), c.value / 10);
    }
    // The bar still stands at 7.6 of 10 from the last case, so this animation runs downwards. Its
    // end value of 5.5 is another halfway case and shows as 6, while the fill keeps the exact
    // 0.55.
    bar->TweenFill(5.5f, 10, 0.5f);
    ui.Run(0.5f);
    EXPECT_EQ(bar->numberText()->value(), 6);
    ui.Run(0.5f);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.55f);
}

TEST(FillBarWithTextUI, WritesValueOverMaximumUnlessOverridden) {
    WidgetWorld ui;
    auto* bar = MakeBar<FillBarWithTextUI>(ui);
    bar->SetFill(12.5f, 50);
    EXPECT_EQ(bar->text()->text(), "12.5 / 50");
    // The text shows the final value at once while the bar moves.
    bar->TweenFill(40, 1);
    // No frame has run since the animation began, so the text cannot come from the moving fill.
    EXPECT_EQ(bar->text()->text(), "40 / 50");
    bar->SetOverrideText("MAX");
    EXPECT_EQ(bar->text()->text(), "MAX");
    // With one argument the maximum stays at 50. The new value must not push the override text
    // aside.
    bar->SetFill(45);
    EXPECT_EQ(bar->text()->text(), "MAX");
    // An empty optional ends the override, and the next fill writes the value and the maximum
    // again.
    bar->SetOverrideText(std::nullopt);
    bar->SetFill(45);
    EXPECT_EQ(bar->text()->text(), "45 / 50");
}

}  // namespace
}  // namespace varnholt
