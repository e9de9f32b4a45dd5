// Presses from the input, shared out between the interface and the drag listeners: each press
// reaches exactly one of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/drag_listener.h"
#include "engine/input/input_driver.h"
#include "engine/input/input_system.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/pointer_space.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

struct DragCounter : Component, IDragHandler {
    int downs = 0, drags = 0, ups = 0;
    void OnPointerDown(const DragEventData&) override { ++downs; }
    void OnDrag(const DragEventData&) override { ++drags; }
    void OnPointerUp(const DragEventData&) override { ++ups; }
};

struct CleanInput {
    CleanInput() {
        InputSystem::Reset();
        ui::EventSystem::Reset();
    }
    ~CleanInput() {
        InputSystem::Reset();
        ui::EventSystem::Reset();
    }
};

// On one canvas: a fixed joystick's base (a graphic carrying a drag listener), a button drawn
// over part of it, and behind everything a movement area that takes presses by a hit test.
struct ArbitrationWorld : CleanInput, uitest::UiWorld {
    InputDriver driver{&world, 1920, 1080};
    DragCounter* stick = nullptr;
    DragCounter* area = nullptr;
    ui::Button* button = nullptr;
    int buttonDowns = 0, clicks = 0;

    ArbitrationWorld() {
        AttachPointerInput();
        ui::RectTransform* base = Rect("stick", root(), {-400, 0}, {400, 400});
        base->gameObject()->AddComponent<ui::Image>();
        stick = Listen(base->gameObject(), nullptr);
        ui::RectTransform* b = Rect("button", root(), {-300, 0}, {120, 120});
        b->gameObject()->AddComponent<ui::Image>();
        button = b->gameObject()->AddComponent<ui::Button>();
        button->onClick.Subscribe([this] { ++clicks; });
        button->pointerDownEvent.Subscribe([this](const ui::PointerEventData&) { ++buttonDowns; });
        // The left half of the screen, in input pixels.
        area = Listen(world.CreateGameObject("area"), [](Vector2 p) { return p.x < 960; });
        world.Step(0);
    }
    DragCounter* Listen(GameObject* go, std::function<bool(Vector2)> hitTest) {
        auto* counter = go->AddComponent<DragCounter>();
        auto* listener = go->AddComponent<DragListener>();
        listener->SetListener(counter, counter);
        listener->hitTest = std::move(hitTest);
        if (listener->hitTest) listener->layer = -1;
        return counter;
    }
    void Step() { world.Step(1 / 60.0f); }
    // Down at `from`, a move of 40 input pixels to the right, up.
    void Press(Vector2 canvasPoint, bool mouse) {
        Vector2 p = ui::CanvasToInput(*canvas, canvasPoint);
        if (mouse) {
            driver.MouseMove(p);
            driver.MouseDown();
        } else {
            driver.TouchDown(0, p);
        }
        Step();
        if (mouse)
            driver.MouseMove(p + Vector2(40, 0));
        else
            driver.TouchMove(0, p + Vector2(40, 0));
        Step();
        if (mouse)
            driver.MouseUp();
        else
            driver.TouchUp(0);
        Step();
        Step();
    }
};

TEST(PointerArbitration, EachPressReachesExactlyOneOwner) {
    struct Row {
        const char* what;
        Vector2 at;  // canvas units
        bool mouse;
        bool buttonUnderStick;  // the button drawn first, under the stick's base
        int button, stick, area;
    } rows[] = {
        {"button over the stick, mouse", {-300, 0}, true, false, 1, 0, 0},
        {"button over the stick, finger", {-300, 0}, false, false, 1, 0, 0},
        {"the stick beside the button", {-520, 0}, true, false, 0, 1, 0},
        {"the stick drawn over the button", {-300, 0}, true, true, 0, 1, 0},
        {"nothing drawn there: the area", {-700, 300}, true, false, 0, 0, 1},
        {"nothing drawn, outside the area", {400, 300}, true, false, 0, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        ArbitrationWorld ui;
        if (r.buttonUnderStick) ui.button->transform().SetAsFirstSibling();
        ui.Press(r.at, r.mouse);
        EXPECT_EQ(ui.buttonDowns, r.button);
        EXPECT_EQ(ui.clicks, r.button);
        EXPECT_EQ(ui.stick->downs, r.stick);
        EXPECT_EQ(ui.stick->ups, r.stick);
        EXPECT_EQ(ui.stick->drags, r.stick);
        EXPECT_EQ(ui.area->downs, r.area);
        EXPECT_EQ(ui.area->ups, r.area);
    }
}

TEST(PointerArbitration, AnOwnedPressStaysWithItsOwnerWhereverItMoves) {
    ArbitrationWorld ui;
    // Down on the stick, then dragged across the button and released there.
    Vector2 p = ui::CanvasToInput(*ui.canvas, {-520, 0});
    ui.driver.TouchDown(0, p);
    ui.Step();
    ui.driver.TouchMove(0, ui::CanvasToInput(*ui.canvas, {-300, 0}));
    ui.Step();
    ui.driver.TouchUp(0);
    ui.Step();
    EXPECT_EQ(ui.stick->downs, 1);
    EXPECT_EQ(ui.stick->ups, 1);
    EXPECT_EQ(ui.buttonDowns, 0);
    EXPECT_EQ(ui.clicks, 0);
    // Two fingers at once: one on the button, one on the stick.
    ui.driver.TouchDown(0, ui::CanvasToInput(*ui.canvas, {-300, 0}));
    ui.driver.TouchDown(1, ui::CanvasToInput(*ui.canvas, {-520, 0}));
    ui.Step();
    ui.driver.TouchUp(0);
    ui.driver.TouchUp(1);
    ui.Step();
    ui.Step();
    EXPECT_EQ(ui.clicks, 1);
    EXPECT_EQ(ui.stick->downs, 2);
    EXPECT_EQ(ui.stick->ups, 2);
}

// What a listener was told, finger by finger: "down 0", "drag 2" (input pixels from the press),
// "up 0".
struct DragLog : Component, IDragHandler {
    std::vector<std::string>* log = nullptr;
    std::string name;
    void Add(const std::string& what) { log->push_back(name + " " + what); }
    void OnPointerDown(const DragEventData& d) override {
        Add("down " + std::to_string(d.pointerId));
    }
    void OnDrag(const DragEventData& d) override {
        Add("drag " + std::to_string(static_cast<int>(d.position.x - d.pressPosition.x)));
    }
    void OnPointerUp(const DragEventData& d) override { Add("up " + std::to_string(d.pointerId)); }
};

TEST(PointerArbitration, ListenersDragFromTheFirstMoveAndTwoFingersStaySeparate) {
    std::vector<std::string> log;  // outlives the world, whose teardown lets the held finger go
    ArbitrationWorld ui;
    auto addStick = [&](const char* name, Vector2 at) {
        ui::RectTransform* rt = ui.Rect(name, ui.root(), at, {300, 300});
        rt->gameObject()->AddComponent<ui::Image>();
        auto* handler = rt->gameObject()->AddComponent<DragLog>();
        handler->log = &log;
        handler->name = name;
        rt->gameObject()->AddComponent<DragListener>()->SetListener(handler, handler);
    };
    addStick("move", {-700, -300});
    addStick("aim", {600, 0});
    ui.Step();
    Vector2 left = ui::CanvasToInput(*ui.canvas, {-700, -300});
    Vector2 right = ui::CanvasToInput(*ui.canvas, {600, 0});
    ui.driver.TouchDown(0, left);
    ui.driver.TouchDown(1, right);
    ui.Step();
    // Both well below the interface's drag threshold.
    ui.driver.TouchMove(0, left + Vector2(2, 0));
    ui.driver.TouchMove(1, right + Vector2(-5, 0));
    ui.Step();
    ui.driver.TouchUp(0);
    ui.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"move down 0", "aim down 1", "move drag 2",
                                             "aim drag -5", "move up 0"}));
    EXPECT_EQ(ui.area->downs, 0) << "drawn sticks take their presses before the area";
    EXPECT_EQ(ui.buttonDowns, 0);
}

TEST(PointerSpace, InputPictureAndCanvasPointsMeet) {
    uitest::UiWorld ui(1280, 720);
    InputDriver driver{nullptr, 640, 360};  // the window reports half the picture's pixels
    struct Row {
        Vector2 input, picture;
    } rows[] = {{{0, 0}, {0, 720}}, {{640, 360}, {1280, 0}}, {{100, 300}, {200, 120}}};
    for (const Row& r : rows) {
        EXPECT_EQ(ui::InputToPicture(r.input), r.picture);
        EXPECT_EQ(ui::PictureToInput(r.picture), r.input);
        Vector2 canvasPoint = ui::InputToCanvas(*ui.canvas, r.input);
        EXPECT_EQ(ui.canvas->CanvasToScreen(canvasPoint), r.picture);
        EXPECT_EQ(ui::CanvasToInput(*ui.canvas, canvasPoint), r.input);
    }
    EXPECT_FLOAT_EQ(ui::InputPixelsPerUnit(*ui.canvas), 0.5f);
    InputSystem::Reset();
}

}  // namespace
