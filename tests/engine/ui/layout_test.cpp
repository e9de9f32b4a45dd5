/*
 * Checks how anchors, pivot, anchored position and size delta become a rectangle, and how the
 * helpers built on that place elements. The tests build a small tree under a canvas, change it
 * through setters, and compare rects, local positions or canvas points with numbers worked out by
 * hand. Some read the results after UpdateLayout or a world step, others straight after the
 * setters, so both routes have to give current values. Canvas space has its origin in the middle
 * with y up, while screen pixels start at the top left with y down.
 */
#include <gtest/gtest.h>

#include "engine/ui/controls.h"
#include "ui_fixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

// One row of the table below. The rows are filled by position, so the order of these members must
// match the order of the values in them.
struct LayoutCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect rect;              // expected, in its own space
    Vector2 localPosition;  // expected, in the parent's space
};

// Parent: 400 × 200 centred on the canvas, pivot in its middle: rect (−200, −100, 400, 200).
TEST(RectTransformLayout, AnchorsPivotsAndSizes) {
    // Size is the anchor span plus sizeDelta. For "top band" the anchors span the full width and
    // no height, so the size is 400 - 40 = 360 by 0 + 60 = 60. The pivot (.5, 1) is the origin of
    // the rect, which therefore starts at (-180, -60), and it sits 20 below the parent's top edge:
    // 100 - 20 = 80.
    const LayoutCase cases[] = {
        {"centre",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {10, 20},
         {100, 50},
         {-50, -25, 100, 50},
         {10, 20}},
        {"stretch", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {-200, -100, 400, 200}, {0, 0}},
        {"stretch inset",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {5, 0},
         {-20, -10},
         {-190, -95, 380, 190},
         {5, 0}},
        {"top left", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {50, 30}, {0, -30, 50, 30}, {-190, 90}},
        {"bottom right", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {40, 40}, {-40, 0, 40, 40}, {195, -95}},
        {"top band", {0, 1}, {1, 1}, {.5f, 1}, {0, -20}, {-40, 60}, {-180, -60, 360, 60}, {0, 80}},
        {"odd pivot",
         {.5f, .5f},
         {.5f, .5f},
         {.25f, .75f},
         {0, 0},
         {100, 100},
         {-25, -75, 100, 100},
         {0, 0}},
        {"right half", {.5f, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0, 200, 200}, {0, -100}},
    };
    for (const LayoutCase& c : cases) {
        // A new world for each row, so no layout state carries over from the row before.
        uitest::UiWorld ui;
        RectTransform* parent = ui.Rect("parent", ui.root(), {0, 0}, {400, 200});
        RectTransform* rt = ui.Rect(c.name, &parent->transform(), {0, 0}, {0, 0});
        // Size and position are written after the anchors and pivot, so the table's values are the
        // ones in force when the layout runs.
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.anchoredPosition);
        ui.canvas->UpdateLayout();
        // The rect is measured from the element's own pivot: x is -pivot.x * width and y is
        // -pivot.y * height. "odd pivot" gives -.25 * 100 = -25 and -.75 * 100 = -75.
        Rect r = rt->rect();
        EXPECT_NEAR(r.x, c.rect.x, 1e-3) << c.name;
        EXPECT_NEAR(r.y, c.rect.y, 1e-3) << c.name;
        EXPECT_NEAR(r.width, c.rect.width, 1e-3) << c.name;
        EXPECT_NEAR(r.height, c.rect.height, 1e-3) << c.name;
        // The local position is the anchor point in the parent's space plus the anchored position.
        // For "top left" the anchor is the corner (-200, 100), and adding (10, -10) gives (-190,
        // 90).
        Vector3 local = rt->transform().localPosition();
        EXPECT_NEAR(local.x, c.localPosition.x, 1e-3) << c.name;
        EXPECT_NEAR(local.y, c.localPosition.y, 1e-3) << c.name;
        // Offsets describe the same rectangle relative to the anchor corners.
        EXPECT_EQ(rt->offsetMin(), c.anchoredPosition - Vector2::Scale(c.sizeDelta, c.pivot))
            << c.name;
        // For "bottom right", with pivot (1, 0), offsetMin is (-5 - 40, 5) = (-45, 5) and
        // offsetMax is (-5, 5 + 40) = (-5, 45); their difference is the size delta again.
        EXPECT_EQ(rt->offsetMax(),
                  c.anchoredPosition + Vector2::Scale(c.sizeDelta, Vector2::one() - c.pivot))
            << c.name;
    }
}

TEST(RectTransformLayout, OffsetsSetTheEdges) {
    uitest::UiWorld ui;
    RectTransform* parent = ui.Rect("parent", ui.root(), {0, 0}, {400, 200});
    RectTransform* rt = ui.Rect("child", &parent->transform(), {0, 0}, {0, 0});
    rt->SetAnchors({0, 0}, {1, 1});
    // With stretched anchors each offset is an inset from a parent corner. Left and bottom become
    // -200 + 10 = -190 and -100 + 20 = -80, right and top become 200 - 30 = 170 and 100 - 40 = 60.
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    Rect r = rt->rect();
    // The parent is centred on the canvas, so parent and canvas coordinates agree here. No layout
    // pass has run since the offsets were set; the conversion must take them into account by
    // itself.
    Vector2 canvasMin = rt->LocalToCanvas(r.min()), canvasMax = rt->LocalToCanvas(r.max());
    EXPECT_EQ(canvasMin, Vector2(-190, -80));
    EXPECT_EQ(canvasMax, Vector2(170, 60));
}

TEST(RectTransformLayout, ParentResizeKeepsAnchoredPositionAndMovedTransformsAreAdopted) {
    uitest::UiWorld ui;
    RectTransform* parent = ui.Rect("parent", ui.root(), {0, 0}, {400, 200});
    RectTransform* rt = ui.Rect("child", &parent->transform(), {0, 0}, {50, 50});
    rt->SetAnchors({1, 1}, {1, 1});
    rt->SetAnchoredPosition({-25, -25});
    // The parent's top right corner moves from (200, 100) to (400, 200). The child keeps its (-25,
    // -25) from that corner and so ends at (375, 175).
    parent->SetSizeDelta({800, 400});
    ui.canvas->UpdateLayout();
    EXPECT_EQ(Vector2(rt->transform().localPosition()), Vector2(375, 175));
    rt->transform().SetLocalPosition({300, 100, 0});  // a tween or a follow label moved it
    // The anchored position is worked back from the moved transform: (300, 100) - (400, 200) =
    // (-100, -100).
    EXPECT_EQ(rt->anchoredPosition(), Vector2(-100, -100));
    // A further pass must keep the adopted position and not pull the child back to (375, 175).
    ui.canvas->UpdateLayout();
    EXPECT_EQ(Vector2(rt->transform().localPosition()), Vector2(300, 100));
}

TEST(RectTransformLayout, CanvasScalesFromTheReferenceResolution) {
    // The expected scale is the geometric mean of w / 1920 and h / 1080. At 1920 x 1200 the ratios
    // are 1 and 1.1111, and the square root of their product is 1.05409.
    struct Case {
        int w, h;
        float scale;
    } cases[] = {{1920, 1080, 1}, {1280, 720, 2.0f / 3}, {3840, 2160, 2}, {1920, 1200, 1.0540926f}};
    for (const Case& c : cases) {
        World world;
        // The screen size is static state shared by canvases, so it is set before this case's
        // canvas is created and laid out.
        Canvas::SetScreenSize(c.w, c.h);
        Canvas* canvas = world.CreateGameObject("c")->AddComponent<Canvas>();
        GameObject* full = CreateUiObject(world, "full", &canvas->gameObject()->transform());
        SetFullScreen(full->GetComponent<RectTransform>());
        canvas->UpdateLayout();
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4) << c.w << "x" << c.h;
        RectTransform* rt = full->GetComponent<RectTransform>();
        Rect r = rt->rect();
        // y flips on the way to the screen: the rect's upper left corner, at r.y + r.height, must
        // land on pixel (0, 0) and its lower right corner on (w, h). This holds for the 16:10 case
        // too, where the canvas is about 1821 x 1138 units.
        Vector2 tl = canvas->CanvasToScreen(rt->LocalToCanvas({r.x, r.y + r.height}));
        Vector2 br = canvas->CanvasToScreen(rt->LocalToCanvas({r.x + r.width, r.y}));
        EXPECT_NEAR(tl.x, 0, 1e-2);
        EXPECT_NEAR(tl.y, 0, 1e-2);
        EXPECT_NEAR(br.x, c.w, 1e-2);
        EXPECT_NEAR(br.y, c.h, 1e-2);
    }
}

TEST(RectTransformHelpers, FullScreenAndAnchorMiddle) {
    uitest::UiWorld ui;
    RectTransform* rt = ui.Rect("r", ui.root(), {30, 40}, {10, 10});
    rt->SetAnchors({0.2f, 0.4f}, {0.6f, 1.0f});
    // The midpoint is taken per axis: (.2 + .6) / 2 = .4 and (.4 + 1) / 2 = .7.
    EXPECT_EQ(AnchorMiddle(*rt), Vector2(0.4f, 0.7f));
    // Has to replace the uneven anchors as well as the old position and size, or the rect would
    // not fill the canvas.
    SetFullScreen(rt);
    // A null argument must be accepted and do nothing; the test only has to get past this line.
    SetFullScreen(nullptr);
    ui.canvas->UpdateLayout();
    Rect r = rt->rect();
    EXPECT_EQ(r.size(), Vector2(1920, 1080));
    EXPECT_EQ(rt->canvasPosition(), Vector2(0, 0));
}

TEST(RectTransformHelpers, OffscreenPositionsLieJustBeyondEachEdge) {
    // Positions are relative to the bottom centre anchor, 540 below the canvas middle. Down puts
    // the centre half a height under that edge, at -50; Up puts it at 1080 + 50 = 1130. Left and
    // Right use 960 + 100 = 1060. The other axis keeps the position passed in, and None returns it
    // unchanged.
    struct Case {
        OffscreenSide side;
        Vector2 expected;
    } cases[] = {{OffscreenSide::Down, {30, -50}},
                 {OffscreenSide::Up, {30, 1130}},
                 {OffscreenSide::Left, {-1060, 40}},
                 {OffscreenSide::Right, {1060, 40}},
                 {OffscreenSide::None, {30, 40}}};
    for (const Case& c : cases) {
        uitest::UiWorld ui;
        RectTransform* screen = ui.Rect("screen", ui.root(), {0, 0}, {0, 0});
        SetFullScreen(screen);
        RectTransform* e = ui.Rect("e", &screen->transform(), {30, 40}, {200, 100});
        // Anchoring to the bottom edge makes anchored y differ from canvas y, so a helper that
        // mixed up the two would fail.
        e->SetAnchors({0.5f, 0}, {0.5f, 0});
        e->SetAnchoredPosition({30, 40});
        Vector2 p = GetOffscreenPosition(*e, {30, 40}, c.side, *screen);
        EXPECT_EQ(p, c.expected) << static_cast<int>(c.side);
        // Applies the result and checks it in canvas space: the edge nearest the screen must touch
        // the screen's border exactly, with no gap and no overlap.
        e->SetAnchoredPosition(p);
        Rect r = e->rect();
        Vector2 lo = e->LocalToCanvas(r.min()), hi = e->LocalToCanvas(r.max());
        switch (c.side) {
            case OffscreenSide::Down: EXPECT_NEAR(hi.y, -540, 1e-3); break;
            case OffscreenSide::Up: EXPECT_NEAR(lo.y, 540, 1e-3); break;
            case OffscreenSide::Left: EXPECT_NEAR(hi.x, -960, 1e-3); break;
            case OffscreenSide::Right: EXPECT_NEAR(lo.x, 960, 1e-3); break;
            case OffscreenSide::None: break;
        }
    }
}

TEST(ScrollHelpers, SnapPositionClampsToTheContent) {
    uitest::UiWorld ui;
    RectTransform* scrollRt = ui.Rect("scroll", ui.root(), {0, 0}, {400, 300});
    ScrollRect* scroll = scrollRt->gameObject()->AddComponent<ScrollRect>();
    RectTransform* viewport = ui.Rect("viewport", &scrollRt->transform(), {0, 0}, {0, 0});
    // Stretches the viewport over the scroll rect, which gives it the 400 x 300 size used in the
    // bounds below.
    SetFullScreen(viewport);
    RectTransform* content = ui.Rect("content", &viewport->transform(), {0, 0}, {1200, 1000});
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    // The result is the child's position negated, then clamped per axis. The upper bound is minus
    // half the viewport, (-200, -150); the lower bound is half the viewport minus the content,
    // (200 - 1200, 150 - 1000) = (-1000, -850). In the first row -100 is clamped to -200 and 500
    // to -150.
    struct Case {
        Vector2 child, expected;
    } cases[] = {{{100, -500}, {-200, -150}},    // near the start: the upper bounds
                 {{600, 500}, {-600, -500}},     // inside: the child's own position
                 {{1100, 900}, {-1000, -850}}};  // beyond: the lower bounds
    for (const Case& c : cases) {
        RectTransform* child = ui.Rect("child", &content->transform(), c.child, {10, 10});
        EXPECT_EQ(GetSnapToPositionToBringChildIntoView(*scroll, *child), c.expected);
    }
}

TEST(VerticalLayout, StacksChildrenWithSpacingAndPaddingAndFitsHeight) {
    uitest::UiWorld ui;
    RectTransform* list = ui.Rect("list", ui.root(), {0, 0}, {300, 10});
    // With the pivot on the top edge the list grows downwards when its height is fitted, and child
    // positions count from 0 at the top.
    list->SetPivot({0.5f, 1});
    auto* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->paddingTop = 10;
    group->paddingBottom = 20;
    group->paddingLeft = 5;
    group->paddingRight = 15;
    group->spacing = 8;
    group->fitHeightToChildren = true;
    RectTransform* a = ui.Rect("a", &list->transform(), {0, 0}, {50, 40});
    RectTransform* b = ui.Rect("b", &list->transform(), {0, 0}, {50, 60});
    RectTransform* hidden = ui.Rect("hidden", &list->transform(), {0, 0}, {50, 500});
    // An inactive child must take neither its 500 of height nor a gap, so the sum below has only
    // two spacings.
    hidden->gameObject()->SetActive(false);
    RectTransform* c = ui.Rect("c", &list->transform(), {0, 0}, {50, 30});
    ui.canvas->UpdateLayout();
    EXPECT_NEAR(list->rect().height, 10 + 40 + 8 + 60 + 8 + 30 + 20, 1e-3);
    // Top edges in the list's space (its pivot is its top edge).
    auto top = [](RectTransform* r) {
        return r->transform().localPosition().y + r->rect().max().y;
    };
    // Each top is the previous top less that child's height and the spacing: -10, then -10 - 40 -
    // 8 = -58, then -58 - 60 - 8 = -126.
    EXPECT_NEAR(top(a), -10, 1e-3);
    EXPECT_NEAR(top(b), -58, 1e-3);
    EXPECT_NEAR(top(c), -126, 1e-3);
    // Children are stretched to the list's width less the side paddings, 300 - 5 - 15 = 280, in
    // place of their own 50. The left edge is then at -150 + 5 = -145.
    EXPECT_NEAR(a->rect().width, 280, 1e-3);
    EXPECT_NEAR(a->LocalToCanvas(a->rect().min()).x, -145, 1e-3);
}

TEST(WorldLabels, FollowAPointThroughTheCamera) {
    uitest::UiWorld ui(1600, 900);
    WorldCamera cam;
    // There is no view matrix in the product, so the camera sits at the origin and looks along +z.
    cam.viewProjection = Matrix4x4::Perspective(60, 16.0f / 9, 0.1f, 100);
    cam.width = 1600;
    cam.height = 900;
    Vector2 px;
    ASSERT_TRUE(WorldToScreenPoint(cam, {0, 0, 10}, px));
    EXPECT_EQ(px, Vector2(800, 450));
    ASSERT_TRUE(WorldToScreenPoint(cam, {2, 1, 10}, px));
    EXPECT_GT(px.x, 800);
    EXPECT_LT(px.y, 450);  // up in the world is up on the screen
    // A point behind the camera must be refused, because the perspective divide would otherwise
    // mirror it back onto the screen.
    EXPECT_FALSE(WorldToScreenPoint(cam, {0, 0, -5}, px));

    ui.canvas->SetWorldCamera(cam);
    GameObject* ship = ui.world.CreateGameObject("ship");
    ship->transform().SetPosition({2, 0, 10});
    RectTransform* label = ui.Rect("label", ui.root(), {0, 0}, {100, 30});
    auto* follow = label->gameObject()->AddComponent<WorldSpaceLabel>();
    // The offset is added to the ship's position (2, 0, 10), so the label follows (2, 1, 10), the
    // point projected for comparison below.
    follow->SetTarget(ship, {0, 1, 0});
    // The label moves during the world step, so its position is read only afterwards.
    ui.world.Step(0.02f);
    ASSERT_TRUE(WorldToScreenPoint(cam, {2, 1, 10}, px));
    EXPECT_EQ(ui.canvas->CanvasToScreen(label->canvasPosition()), px);
    ship->transform().SetPosition({0, 0, -10});
    ui.world.Step(0.02f);
    EXPECT_FALSE(follow->visible());
}

}  // namespace
