/*
 * Drives presses through the event system and checks which element receives them. PointerWorld
 * adds buttons whose events feed counters, and the tests send a whole tap, or submit down, move
 * and up separately where the state between them matters. Submitted pointer samples take effect in
 * the next world step, so counters and scales are read after it. The cases cover sibling order,
 * clickable ancestors, canvas groups, scrolling and transformed shapes, and finally when the
 * canvas collects its drawing order.
 */
#include <gtest/gtest.h>

#include "engine/render/canvas_draw_list.h"
#include "ui_fixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Counts what one button reported. The event handlers hold a pointer to this object, so it must
// stay at the same address while the button can still fire.
struct Clickable {
    Button* button;
    int clicks = 0, downs = 0, ups = 0;
};

struct PointerWorld : uitest::UiWorld {
    // Held by unique_ptr so that growth of the vector moves only the pointers and leaves the
    // counters the handlers write to in place.
    std::vector<std::unique_ptr<Clickable>> buttons;
    Clickable* AddButton(const char* name, Transform* parent, Vector2 pos, Vector2 size) {
        RectTransform* rt = Rect(name, parent, pos, size);
        rt->gameObject()->AddComponent<ui::Image>();
        auto c = std::make_unique<Clickable>();
        c->button = rt->gameObject()->AddComponent<Button>();
        // Taken before the move into the vector, after which c is empty.
        Clickable* raw = c.get();
        c->button->onClick.Subscribe([raw] { ++raw->clicks; });
        c->button->pointerDownEvent.Subscribe([raw](const PointerEventData&) { ++raw->downs; });
        c->button->pointerUpEvent.Subscribe([raw](const PointerEventData&) { ++raw->ups; });
        buttons.push_back(std::move(c));
        return raw;
    }
};

TEST(PointerRouting, TheTopMostOverlappingElementTakesTheClick) {
    PointerWorld ui;
    // This one spans x from -100 to 100 and the next from 0 to 200, so 50 lies in both, -80 in the
    // first alone and 600 in neither.
    Clickable* under = ui.AddButton("under", ui.root(), {0, 0}, {200, 200});
    Clickable* over = ui.AddButton("over", ui.root(), {100, 0}, {200, 200});
    ui.Tap(ui.Pixel({50, 0}));  // both cover it; `over` is the later sibling
    EXPECT_EQ(over->clicks, 1);
    EXPECT_EQ(under->clicks, 0);
    ui.Tap(ui.Pixel({-80, 0}));  // only `under`
    EXPECT_EQ(under->clicks, 1);
    ui.Tap(ui.Pixel({600, 0}));  // nothing
    EXPECT_EQ(under->clicks + over->clicks, 2);
    // Moving `under` last puts it on top.
    under->button->transform().SetAsLastSibling();
    ui.Tap(ui.Pixel({50, 0}));
    EXPECT_EQ(under->clicks, 2);
}

TEST(PointerRouting, ChildGraphicsRouteToTheButtonAbove) {
    PointerWorld ui;
    Clickable* b = ui.AddButton("button", ui.root(), {0, 0}, {300, 100});
    RectTransform* label = ui.Rect("label", &b->button->transform(), {0, 0}, {100, 50});
    // The label's image lies on top at the tapped point but has no button of its own, so the click
    // has to climb to the parent.
    label->gameObject()->AddComponent<ui::Image>();
    ui.Tap(ui.Pixel({0, 0}));
    EXPECT_EQ(b->clicks, 1);
}

TEST(PointerRouting, AFullScreenOverlayBlocksEverythingBehindIt) {
    PointerWorld ui;
    Clickable* b = ui.AddButton("button", ui.root(), {0, 0}, {300, 100});
    RectTransform* overlay = ui.Rect("overlay", ui.root(), {0, 0}, {0, 0});
    SetFullScreen(overlay);
    ui::Image* dim = overlay->gameObject()->AddComponent<ui::Image>();
    // The overlay is mostly transparent and has no click handler, yet it must still stop the
    // press, the down event included.
    dim->SetColor({0, 0, 0, 0.3f});
    ui.Tap(ui.Pixel({0, 0}));
    EXPECT_EQ(b->downs, 0);
    EXPECT_EQ(b->clicks, 0);
    dim->SetRaycastTarget(false);
    ui.Tap(ui.Pixel({0, 0}));
    EXPECT_EQ(b->clicks, 1);
}

TEST(PointerRouting, CanvasGroupsGateInteractionAndTouchBlocking) {
    PointerWorld ui;
    Clickable* under = ui.AddButton("under", ui.root(), {0, 0}, {300, 300});
    RectTransform* panel = ui.Rect("panel", ui.root(), {0, 0}, {300, 300});
    auto* outer = panel->gameObject()->AddComponent<CanvasGroup>();
    RectTransform* inner = ui.Rect("inner", &panel->transform(), {0, 0}, {300, 300});
    auto* innerGroup = inner->gameObject()->AddComponent<CanvasGroup>();
    Clickable* top = ui.AddButton("top", &inner->transform(), {0, 0}, {100, 100});
    // The scale shows whether a press was accepted: a button that is not interactable must stay at
    // full size.
    top->button->SetPressedScale(0.93f);

    outer->SetInteractable(false);  // forbids everything below, nested or not
    // Down and up are sent in separate steps so the scale can be read while the pointer is held.
    EventSystem::SubmitPointer(0, ui.Pixel({0, 0}), true);
    ui.world.Step(0.02f);
    EXPECT_EQ(top->button->transform().localScale(), Vector3::one());
    EventSystem::SubmitPointer(0, ui.Pixel({0, 0}), false);
    ui.world.Step(0.02f);
    EXPECT_EQ(top->clicks, 0);
    EXPECT_EQ(under->clicks, 0);  // the forbidden button still catches the touch

    innerGroup->SetIgnoreParentGroups(true);  // the inner group stops the climb
    ui.Tap(ui.Pixel({0, 0}));
    EXPECT_EQ(top->clicks, 1);

    outer->SetInteractable(true);
    outer->SetBlocksRaycasts(false);  // the panel lets touches through ...
    // The inner group listens to its parents again, so the outer setting reaches the nested button
    // and the touch falls through to `under`.
    innerGroup->SetIgnoreParentGroups(false);
    ui.Tap(ui.Pixel({0, 0}));
    EXPECT_EQ(under->clicks, 1);
    EXPECT_EQ(top->clicks, 1);

    outer->SetBlocksRaycasts(true);
    outer->SetAlpha(0.5f);
    innerGroup->SetAlpha(0.5f);
    // Group alphas reach the draw items when the canvas is laid out and collected, so this has to
    // come before reading them.
    ui.canvas->UpdateLayout();
    // Starts at a value no item should have, so the check fails if the button is absent from the
    // draw items.
    float alpha = -1;
    for (auto& item : ui.canvas->drawItems())
        if (item.graphic->gameObject() == top->button->gameObject()) alpha = item.alpha;
    // Nested groups multiply, .5 * .5 = .25; once the inner one ignores its parents, only its own
    // .5 is left.
    EXPECT_FLOAT_EQ(alpha, 0.25f);
    innerGroup->SetIgnoreParentGroups(true);
    ui.canvas->UpdateLayout();
    for (auto& item : ui.canvas->drawItems())
        if (item.graphic->gameObject() == top->button->gameObject()) alpha = item.alpha;
    EXPECT_FLOAT_EQ(alpha, 0.5f);
}

TEST(PointerRouting, PressFeedbackReleaseOutsideAndSecondaryButton) {
    PointerWorld ui;
    Clickable* b = ui.AddButton("button", ui.root(), {0, 0}, {200, 100});
    b->button->SetPressedScale(0.93f);
    EventSystem::SubmitPointer(0, ui.Pixel({0, 0}), true);
    ui.world.Step(0.02f);
    EXPECT_TRUE(b->button->isPressed());
    EXPECT_EQ(b->button->transform().localScale(), Vector3(0.93f, 0.93f, 0.93f));
    // The move and the release are submitted before the same step, so both samples have to be
    // handled in order within one frame.
    EventSystem::SubmitPointer(0, ui.Pixel({500, 300}), true);
    EventSystem::SubmitPointer(0, ui.Pixel({500, 300}), false);
    ui.world.Step(0.02f);
    EXPECT_EQ(b->button->transform().localScale(), Vector3::one());
    // The up event goes to the button that was pressed, although the pointer is no longer over it.
    EXPECT_EQ(b->ups, 1);
    EXPECT_EQ(b->clicks, 0);  // released elsewhere
    // The second argument picks the pointer button. A secondary press still raises the down event,
    // which makes two in total, but no click.
    ui.Tap(ui.Pixel({0, 0}), 1);
    EXPECT_EQ(b->clicks, 0);  // secondary button
    EXPECT_EQ(b->downs, 2);
}

TEST(PointerRouting, DraggingAScrollViewCancelsTheClickOfTheButtonInIt) {
    PointerWorld ui;
    RectTransform* view = ui.Rect("scroll", ui.root(), {0, 0}, {400, 300});
    view->gameObject()->AddComponent<ui::Image>();
    view->gameObject()->AddComponent<RectMask2D>();
    ScrollRect* scroll = view->gameObject()->AddComponent<ScrollRect>();
    RectTransform* content = ui.Rect("content", &view->transform(), {0, 0}, {400, 1000});
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    // The anchors already span the view's width, so the width delta is 0; the height is 1000
    // against a view of 300, which leaves room to scroll.
    content->SetSizeDelta({0, 1000});
    content->SetAnchoredPosition({0, 0});
    scroll->SetContent(content);
    // Without inertia the content stops where the drag left it, so its position can be checked
    // exactly.
    scroll->inertia = false;
    Clickable* row = ui.AddButton("row", &content->transform(), {0, -100}, {300, 80});
    row->button->gameObject()->GetComponent<RectTransform>()->SetAnchors({0.5f, 1}, {0.5f, 1});
    ui.canvas->UpdateLayout();
    Vector2 start = ui.Pixel(row->button->GetComponent<RectTransform>()->canvasPosition());
    EventSystem::SubmitPointer(0, start, true);
    ui.world.Step(0.02f);
    // Screen y grows downwards, so subtracting 60 moves the finger up. One pixel is one canvas
    // unit at this size, and the content must follow by the full 60, with nothing lost to the drag
    // threshold.
    EventSystem::SubmitPointer(0, start - Vector2(0, 60), true);  // up the screen
    ui.world.Step(0.02f);
    EventSystem::SubmitPointer(0, start - Vector2(0, 60), false);
    ui.world.Step(0.02f);
    EXPECT_EQ(row->downs, 1);
    EXPECT_EQ(row->ups, 1);
    // The row still gets its up event, but the drag has taken over the press, so no click follows.
    EXPECT_EQ(row->clicks, 0);
    EXPECT_NEAR(content->anchoredPosition().y, 60, 1e-3);
    // Outside the mask the row cannot be hit, even where it is still laid out.
    scroll->SetNormalizedPosition({0, 1});
    ui.canvas->UpdateLayout();
    EXPECT_EQ(EventSystem::RaycastAll(ui.Pixel({0, 400})), nullptr);
}

}  // namespace

namespace {

TEST(PointerRouting, HitsFollowRotationAndScale) {
    PointerWorld ui;
    // A long thin bar turned upright: it covers (0, 150) but no longer (150, 0).
    Clickable* bar = ui.AddButton("bar", ui.root(), {0, 0}, {400, 40});
    bar->button->transform().SetLocalEulerAngles({0, 0, 90});
    ui.Tap(ui.Pixel({150, 0}));
    EXPECT_EQ(bar->clicks, 0);
    ui.Tap(ui.Pixel({0, 150}));
    EXPECT_EQ(bar->clicks, 1);
    // The scale works along the bar's own x axis, which now points up. The bar reaches from -100
    // to 100 in y, so 150 misses and 90 hits.
    bar->button->transform().SetLocalScale({0.5f, 1, 1});  // now 200 long
    ui.Tap(ui.Pixel({0, 150}));
    EXPECT_EQ(bar->clicks, 1);
    ui.Tap(ui.Pixel({0, 90}));
    EXPECT_EQ(bar->clicks, 2);
}

// Frames with nothing to route lay the canvas out and collect no drawing order; whatever reads
// one (a press, a raycast, the renderer's draw list) gets it fresh, graphics switched on since
// the last collection included.
TEST(PointerRouting, TheDrawingOrderIsCollectedOnlyWhenSomethingReadsIt) {
    PointerWorld ui;
    Clickable* under = ui.AddButton("under", ui.root(), {0, 0}, {200, 200});
    RectTransform* underRect = under->button->GetComponent<RectTransform>();
    ui.world.Step(1 / 60.0f);
    // Moved between two idle frames, to show that layout still runs when no drawing order is
    // collected.
    underRect->SetAnchoredPosition({300, 0});
    ui.world.Step(1 / 60.0f);
    EXPECT_TRUE(ui.canvas->drawItems().empty());
    EXPECT_FLOAT_EQ(under->button->transform().localPosition().x, 300);  // placed all the same

    // Placed exactly over the moved button and added after the last frame, so the raycast finds it
    // only if the order is collected anew.
    Clickable* over = ui.AddButton("over", ui.root(), {300, 0}, {200, 200});
    ui.world.Step(1 / 60.0f);
    EXPECT_EQ(EventSystem::RaycastAll(ui.Pixel({300, 0})), over->button->gameObject());
    // The raycast has filled the list that was empty above, with one item for each button's image.
    EXPECT_EQ(ui.canvas->drawItems().size(), 2u);

    // Another idle frame comes before each further reader, so the draw list and then the tap are
    // each tested after a frame with nothing to route.
    ui.world.Step(1 / 60.0f);
    CanvasDrawList list;
    Canvas::BuildAllDrawLists(list);
    // Each quad is two triangles of three indices, so two buttons give 2 * 6 = 12.
    EXPECT_EQ(list.indices.size(), 12u);  // two quads

    ui.world.Step(1 / 60.0f);
    ui.Tap(ui.Pixel({300, 0}));
    EXPECT_EQ(over->clicks, 1);
    EXPECT_EQ(under->clicks, 0);
}

}  // namespace
