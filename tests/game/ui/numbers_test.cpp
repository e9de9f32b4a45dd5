// Number labels and the currency label counting in whole frames.
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/ui/CurrencyUI.h"
#include "game/ui/NumberTextUI.h"
#include "tests/game/ui/widget_fixture.h"

namespace varnholt {
namespace {

using testing::WidgetWorld;

// A currency label: the component above a number label with its text.
CurrencyUI* MakeCurrency(WidgetWorld& ui) {
    engine::ui::RectTransform* root = ui.Rect("gold", ui.root(), {0, 0}, {300, 100});
    engine::ui::RectTransform* label = ui.Rect("amount", &root->transform(), {0, 0}, {300, 100});
    label->gameObject()->AddComponent<engine::ui::Text>();
    label->gameObject()->AddComponent<NumberTextUI>();
    return root->gameObject()->AddComponent<CurrencyUI>();
}

TEST(NumberTextUI, SetWritesThroughTheWrapper) {
    WidgetWorld ui;
    CurrencyUI* gold = MakeCurrency(ui);
    NumberTextUI* number = gold->numberText();
    ASSERT_NE(number, nullptr);
    number->Set(250);
    EXPECT_EQ(number->text()->text(), "250");
    number->SetTextWrapper("+{0} XP");
    number->Set(40);
    EXPECT_EQ(number->text()->text(), "+40 XP");
    EXPECT_EQ(number->value(), 40);
}

TEST(CurrencyUI, ASecondCountReplacesTheFirstAndStartsFromTheValueShown) {
    WidgetWorld ui;
    CurrencyUI* gold = MakeCurrency(ui);
    gold->SetAmount(0);
    gold->TweenAmount(1000);
    ui.Run(0.25f);
    const int shown = gold->amount();
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 1000);
    EXPECT_EQ(gold->numberText()->text()->text(), std::to_string(shown));

    gold->TweenAmount(0);
    ui.world.Step(WidgetWorld::kFrame);
    // Counting down from where it stood, neither jumping back to 0 nor on towards 1000.
    EXPECT_LE(gold->amount(), shown);
    EXPECT_GT(gold->amount(), shown / 2);
    ui.Run(CurrencyUI::_kTweenSpeed);
    EXPECT_EQ(gold->amount(), 0);
    EXPECT_EQ(gold->numberText()->text()->text(), "0");
    // The first count is gone for good.
    ui.Run(1.0f);
    EXPECT_EQ(gold->amount(), 0);
    EXPECT_FALSE(gold->numberText()->isTweening());
}

}  // namespace
}  // namespace varnholt
