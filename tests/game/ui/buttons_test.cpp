// The button family pressed through the pointer router in whole frames.
#include "engine/core/game_object.h"
#include "engine/ui/controls.h"
#include "game/ui/ButtonGenericImage.h"
#include "game/ui/ButtonGenericImageAndText.h"
#include "tests/game/ui/widget_fixture.h"

namespace varnholt {
namespace {

using testing::WidgetWorld;

// The three cases pair the active flag with the reactive one. Active without reactive clicks,
// inactive without reactive does not, and inactive with reactive clicks and shows the pressed
// state like an active button.
TEST(ButtonGeneric, ClicksOnlyWhileActiveUnlessReactiveWhenInactive) {
    struct Case {
        bool active, reactive, clicks;
    } cases[] = {{true, false, true}, {false, false, false}, {false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "active " << c.active << " reactive " << c.reactive);
        // Each case gets its own world and button, so no scale, state or subscription carries over
        // from the case before.
        WidgetWorld ui;
        auto* button = ui.Add<ButtonGenericEmpty>("button");
        button->SetReactiveWhenInactive(c.reactive);
        button->SetActive(c.active);
        int clicks = 0;
        button->onClick().Subscribe([&] { ++clicks; });
        ui.Down(button);
        // Pressed feedback exactly when it would click.
        EXPECT_FLOAT_EQ(button->transform().localScale().x, c.clicks ? 0.93f : 1.0f);
        EXPECT_EQ(button->state(), c.clicks ? eButtonState::Pressed : eButtonState::Default);
        ui.Up(button);
        // Checked in all cases: a button that shrank to 0.93 must come back to 1, and one that
        // ignored the press must not be moved by the release.
        EXPECT_FLOAT_EQ(button->transform().localScale().x, 1.0f);
        EXPECT_EQ(clicks, c.clicks ? 1 : 0);
    }
}

// The group sits on the parent panel and not on the button, so the button has to respect a group
// further up the hierarchy.
TEST(ButtonGeneric, ANonInteractableCanvasGroupAboveStopsScaleAndClick) {
    WidgetWorld ui;
    engine::ui::RectTransform* panel = ui.Rect("panel", ui.root(), {0, 0}, {400, 400});
    auto* group = panel->gameObject()->AddComponent<engine::ui::CanvasGroup>();
    engine::ui::RectTransform* rt = ui.Rect("button", &panel->transform(), {0, 0}, {200, 100});
    // The scale is set before the button component is added, because the button takes the scale it
    // finds then as its resting one. With a resting scale of 2, a press that wrote a plain 0.93
    // would be noticed.
    rt->transform().SetLocalScale({2, 2, 1});
    rt->gameObject()->AddComponent<engine::ui::Image>();
    auto* button = rt->gameObject()->AddComponent<ButtonGenericEmpty>();
    int clicks = 0;
    button->onClick().Subscribe([&] { ++clicks; });
    // The group is switched off after the button exists, so the press must go by the group's
    // present setting and not by one remembered from creation.
    group->SetInteractable(false);
    ui.Down(button);
    EXPECT_FLOAT_EQ(button->transform().localScale().x, 2.0f);
    ui.Up(button);
    EXPECT_EQ(clicks, 0);
    // Allowed again, it presses relative to the scale it was created with.
    group->SetInteractable(true);
    ui.Down(button);
    // 2 × 0.93 = 1.86.
    EXPECT_FLOAT_EQ(button->transform().localScale().x, 2 * 0.93f);
    ui.Up(button);
    EXPECT_EQ(clicks, 1);
}

TEST(ButtonGeneric, ASecondaryPointerButtonDoesNotClick) {
    WidgetWorld ui;
    auto* button = ui.Add<ButtonGenericEmpty>("button");
    int clicks = 0;
    button->onClick().Subscribe([&] { ++clicks; });
    // The second argument picks the pointer button; the calls without it further down use the
    // primary one. That later click shows that the button could be reached all along and that the
    // ignored press left nothing behind to block it.
    ui.Down(button, 1);
    ui.Up(button, 1);
    EXPECT_EQ(clicks, 0);
    ui.Down(button);
    ui.Up(button);
    EXPECT_EQ(clicks, 1);
}

TEST(ButtonGenericImage, SpritesFollowStateAndActivity) {
    WidgetWorld ui;
    engine::ui::RectTransform* rt = ui.Rect("button", ui.root(), {0, 0}, {200, 100});
    auto* image = rt->gameObject()->AddComponent<engine::ui::Image>();
    auto normal = WidgetWorld::MakeSprite("Normal", engine::Color::white());
    auto pressed = WidgetWorld::MakeSprite("Pressed", engine::Color::black());
    auto inactive = WidgetWorld::MakeSprite("Inactive", engine::Color::clear());
    // The image has its sprite before the button component is added, and the button adopts that
    // sprite as its default look. No default is ever set on the button itself.
    image->SetSprite(normal);
    auto* button = rt->gameObject()->AddComponent<ButtonGenericImage>();
    ui.world.Step(WidgetWorld::kFrame);
    EXPECT_EQ(button->backgroundSpriteDefault(), normal);

    // Without an inactive sprite, going inactive keeps what is shown.
    button->SetActive(false);
    EXPECT_EQ(image->sprite(), normal);
    // The button is made active again before the other two sprites are assigned, so the
    // assignments happen in the normal state and the changes below come from presses and activity
    // alone.
    button->SetActive(true);

    button->SetBackgroundSpritePressed(pressed);
    button->SetBackgroundSpriteInactive(inactive);
    ui.Down(button);
    EXPECT_EQ(image->sprite(), pressed);
    ui.Up(button);
    EXPECT_EQ(image->sprite(), normal);
    button->SetActive(false);
    EXPECT_EQ(image->sprite(), inactive);
    // An inactive press leaves the inactive look.
    ui.Down(button);
    EXPECT_EQ(image->sprite(), inactive);
    // The press just above has not been released yet. Becoming active again must still lead to the
    // normal sprite and not to the pressed one.
    button->SetActive(true);
    EXPECT_EQ(image->sprite(), normal);
}

TEST(ButtonGenericImageAndText, FindsItsLabelAmongTheChildren) {
    WidgetWorld ui;
    auto* button = ui.Add<ButtonGenericImageAndText>("button");
    // The label is created after the button component, so a search made only once, when the
    // component is added, would find no child.
    engine::ui::RectTransform* label = ui.Rect("label", &button->transform(), {0, 0}, {100, 50});
    label->gameObject()->AddComponent<engine::ui::Text>();
    button->SetText("Set Sail!");
    EXPECT_EQ(label->GetComponent<engine::ui::Text>()->text(), "Set Sail!");
    EXPECT_EQ(button->text(), "Set Sail!");
}

}  // namespace
}  // namespace varnholt
