/*
 * Checks what game code reads from Input and VirtualInput, frame by frame. The driver or a virtual
 * control submits changes between frames, World::Step takes them in at the start of the frame, and
 * the queries then answer from that state until the next Step. Edges such as down, up, Began and
 * Ended therefore last one frame. The state is static and shared, so the fixture resets it around
 * each test, and several tests walk a table with one Step per row.
 */
#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/input_driver.h"
#include "engine/input/input_system.h"
#include "engine/input/virtual_input.h"

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::Input;
using engine::InputDriver;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;

namespace {

// What a component saw of the Space key in its Update.
struct KeyProbe : engine::Component {
    bool held = false, down = false, up = false;
    // Reading inside Update shows that edges are already in place while components run, not just
    // after Step has returned.
    void Update() override {
        held = Input::GetKey(KeyCode::Space);
        down = Input::GetKeyDown(KeyCode::Space);
        up = Input::GetKeyUp(KeyCode::Space);
    }
};

// Resets the input state before the members below submit anything.
struct CleanInput {
    CleanInput() { engine::InputSystem::Reset(); }
    ~CleanInput() { engine::InputSystem::Reset(); }
};

// CleanInput is a base class, so its first Reset runs before the world and driver are built and
// its last one after both are gone.
struct InputStateTest : ::testing::Test, CleanInput {
    engine::World world;
    // Declared after the world whose address it takes. The 800 by 600 screen and the density of 96
    // are read back in the test of named axes.
    InputDriver driver{&world, 800, 600, 96};
    void Step() { world.Step(1.0f / 30); }
};

TEST_F(InputStateTest, KeyEdgesBelongToTheFrameAfterTheyArrive) {
    KeyProbe* probe = world.CreateGameObject("probe")->AddComponent<KeyProbe>();
    Step();
    // Each row is one frame. In the "b" row the press and release arrive together: the frame shows
    // held and down, and the up edge waits for the next frame, so a quick tap is not lost.
    struct Row {
        const char* inject;  // d: down, u: up, b: both before the frame
        bool held, down, up;
    } rows[] = {
        {"d", true, true, false},  {"", true, false, false}, {"u", false, false, true},
        {"", false, false, false}, {"b", true, true, false}, {"", false, false, true},
    };
    for (const Row& r : rows) {
        std::string in = r.inject;
        if (in == "d" || in == "b") driver.KeyDown(KeyCode::Space);
        if (in == "u" || in == "b") driver.KeyUp(KeyCode::Space);
        Step();
        SCOPED_TRACE(testing::Message() << "frame " << world.time().frameCount);
        EXPECT_EQ(probe->held, r.held);
        EXPECT_EQ(probe->down, r.down);
        EXPECT_EQ(probe->up, r.up);
    }
}

// The driver's ids 7, 3 and 9 stand for whatever the platform reports; game code sees small finger
// ids counted from 0 instead.
TEST_F(InputStateTest, TouchPhasesAndFingerIds) {
    driver.TouchDown(7, {100, 100});
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::touchSupported());

    driver.TouchDown(3, {300, 100});
    driver.TouchMove(7, {110, 95});
    driver.TouchMove(7, {120, 90});
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // Both moves fall into one frame and are merged: from (100, 100) to (120, 90) gives (20, -10),
    // not just the last move's (10, -5).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(20, -10));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);

    driver.TouchUp(7);
    Step();
    // A lifted touch stays in the list for one more frame, so that its end can be seen.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);

    // The freed finger id 0 goes to the next new finger.
    driver.TouchDown(9, {500, 500});
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    // Touches are listed oldest first, so the index is not the finger id: the finger with id 1 has
    // moved up to index 0.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
}

// The down and up arrive before the same Step but are spread over two frames, so code that waits
// for Began does not miss the touch; the third frame has none.
TEST_F(InputStateTest, ATouchLiftedInItsFirstFrameStillBeginsThenEnds) {
    driver.TouchDown(1, {10, 10});
    driver.TouchUp(1);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputStateTest, ThePointerStreamHoldsTheMouseAsAFingerAndEveryTouch) {
    using engine::kMousePointerId;
    auto ids = [] {
        std::vector<int> out;
        for (const engine::Pointer& p : Input::pointers()) out.push_back(p.id);
        return out;
    };
    driver.MouseMove({50, 60});
    Step();
    EXPECT_TRUE(Input::pointers().empty());  // a mouse that only moves presses nothing

    driver.MouseDown();
    driver.TouchDown(4, {200, 100});
    Step();
    ASSERT_EQ(ids(), (std::vector<int>{kMousePointerId, 0}));
    // This refers into the current pointer list, so it is read only before the next Step.
    const engine::Pointer& mouse = Input::pointers()[0];
    EXPECT_TRUE(mouse.isMouse());
    EXPECT_EQ(mouse.phase, TouchPhase::Began);
    EXPECT_EQ(mouse.position, Vector2(50, 60));
    EXPECT_EQ(Input::pointers()[1].phase, TouchPhase::Began);

    // One row per frame after the press at (50, 60). Moving to (80, 20) gives a delta of (30,
    // -40); the position then stays while the delta falls back to zero. The press position never
    // changes, and the released mouse is still listed once, as Ended with down() false.
    struct Row {
        Vector2 moveTo;  // (0, 0): no move
        bool release;
        TouchPhase phase;
        Vector2 delta;
    } rows[] = {
        {{80, 20}, false, TouchPhase::Moved, {30, -40}},
        {{0, 0}, false, TouchPhase::Stationary, {0, 0}},
        {{0, 0}, true, TouchPhase::Ended, {0, 0}},
    };
    for (const Row& r : rows) {
        // The origin can mean "no move" because no row moves there.
        if (!(r.moveTo == Vector2::zero())) driver.MouseMove(r.moveTo);
        if (r.release) driver.MouseUp();
        Step();
        ASSERT_FALSE(Input::pointers().empty());
        const engine::Pointer& p = Input::pointers()[0];
        ASSERT_TRUE(p.isMouse());
        EXPECT_EQ(p.phase, r.phase);
        EXPECT_EQ(p.delta, r.delta);
        EXPECT_EQ(p.pressPosition, Vector2(50, 60));
        EXPECT_EQ(p.position, Vector2(80, 20));
        EXPECT_EQ(p.down(), !r.release);
    }
    Step();
    EXPECT_EQ(ids(), (std::vector<int>{0}));  // the finger is still down
    EXPECT_EQ(Input::pointers()[0].pressPosition, Vector2(200, 100));
}

TEST_F(InputStateTest, GamepadsHotPlugAndCombine) {
    driver.ConnectGamepad(1);
    driver.ConnectGamepad(2);
    driver.GamepadAxis(GamepadAxis::LeftX, 0.3f, 1);
    driver.GamepadAxis(GamepadAxis::LeftX, -0.8f, 2);
    driver.GamepadButtonDown(GamepadButton::South, 2);
    Step();
    EXPECT_EQ(Input::gamepadCount(), 2);
    // Of 0.3 and -0.8 the value further from zero wins and keeps its sign; the two are not added
    // up to -0.5.
    EXPECT_FLOAT_EQ(Input::GetGamepadAxis(GamepadAxis::LeftX), -0.8f);
    EXPECT_TRUE(Input::GetGamepadButtonDown(GamepadButton::South));

    driver.DisconnectGamepad(2);  // unplugged while held: released, axis gone
    Step();
    EXPECT_EQ(Input::gamepadCount(), 1);
    EXPECT_FLOAT_EQ(Input::GetGamepadAxis(GamepadAxis::LeftX), 0.3f);
    EXPECT_FALSE(Input::GetGamepadButton(GamepadButton::South));
    EXPECT_TRUE(Input::GetGamepadButtonUp(GamepadButton::South));

    driver.GamepadAxis(GamepadAxis::LeftX, 0.9f, 2);  // a pad that is gone is ignored
    Step();
    // Had the value 0.9 been accepted, it would have beaten the 0.3 of the remaining pad.
    EXPECT_FLOAT_EQ(Input::GetGamepadAxis(GamepadAxis::LeftX), 0.3f);
}

TEST_F(InputStateTest, FocusLossReleasesEverything) {
    driver.KeyDown(KeyCode::W);
    driver.MouseDown();
    driver.TouchDown(1, {5, 5});
    Step();
    // A second Step takes the presses past their first frame, so the checks below meet inputs that
    // are simply being held.
    Step();
    driver.FocusLost();
    Step();
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
    EXPECT_FALSE(Input::GetMouseButton(engine::MouseButton::Left));
    ASSERT_EQ(Input::touchCount(), 1);
    // Losing focus is reported as Canceled rather than Ended, so game code can tell it from a
    // finger that was lifted.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
}

TEST_F(InputStateTest, NamedAxesScreenAndDensity) {
    driver.SetAxis("MovementHorizontal", 0.5f);
    Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("MovementHorizontal"), 0.5f);
    // A name nobody has set reads as zero instead of failing.
    EXPECT_FLOAT_EQ(Input::GetAxis("Unknown"), 0.0f);
    EXPECT_EQ(Input::screenWidth(), 800);
    EXPECT_EQ(Input::screenHeight(), 600);
    EXPECT_FLOAT_EQ(Input::screenDpi(), 96.0f);
}

// ---- named virtual inputs

TEST_F(InputStateTest, VirtualButtonEdgesAreTakenAtFrameStart) {
    engine::VirtualButton button("ActionJoystick");
    // The button itself is registered, not a snapshot: the later Pressed and Released calls reach
    // the queries through its name.
    engine::VirtualInput::Register(button);
    Step();
    // Virtual buttons keep the same edge rules as keys: a press and release between two frames (2)
    // shows held and down first, and up in the following frame.
    struct Row {
        int set;  // 1 press, 0 release, 2 press and release, -1 nothing
        bool held, down, up;
    } rows[] = {{1, true, true, false}, {-1, true, false, false}, {0, false, false, true},
                {2, true, true, false}, {-1, false, false, true}, {-1, false, false, false}};
    for (const Row& r : rows) {
        if (r.set == 1 || r.set == 2) button.Pressed();
        if (r.set == 0 || r.set == 2) button.Released();
        Step();
        SCOPED_TRACE(testing::Message() << "frame " << world.time().frameCount);
        EXPECT_EQ(engine::VirtualInput::GetButton("ActionJoystick"), r.held);
        EXPECT_EQ(engine::VirtualInput::GetButtonDown("ActionJoystick"), r.down);
        EXPECT_EQ(engine::VirtualInput::GetButtonUp("ActionJoystick"), r.up);
    }
}

TEST_F(InputStateTest, FallbacksCountOnlyWhileAControlOfTheNameIsRegistered) {
    engine::VirtualAxis stick("MovementHorizontal");
    // The second argument makes this a fallback, which on its own neither gives a value nor makes
    // the axis exist.
    engine::VirtualAxis keys("MovementHorizontal", true);
    auto read = [] { return engine::VirtualInput::GetAxisRaw("MovementHorizontal"); };
    engine::VirtualInput::Register(keys);
    keys.SetValue(-1);
    Step();
    EXPECT_FLOAT_EQ(read(), 0.0f);
    EXPECT_FALSE(engine::VirtualInput::AxisExists("MovementHorizontal"));

    engine::VirtualInput::Register(stick);
    EXPECT_FLOAT_EQ(read(), 0.0f);  // taken at the frame's start
    Step();
    // The stick rests at 0, so the fallback's -1 comes through.
    EXPECT_FLOAT_EQ(read(), -1.0f);
    stick.SetValue(0.25f);  // the on-screen control wins while it is off centre
    Step();
    EXPECT_FLOAT_EQ(read(), 0.25f);
    engine::VirtualInput::Unregister(stick);
    Step();
    // The fallback still holds -1, but without the stick the name has no regular control, so it
    // reads zero again.
    EXPECT_FLOAT_EQ(read(), 0.0f);
}

TEST_F(InputStateTest, ADestroyedVirtualInputUnregistersItself) {
    {
        engine::VirtualButton b("PlayerSpecial");
        engine::VirtualInput::Register(b);
        // Left pressed on purpose: the button is destroyed while held, and its name must still
        // give one up edge in the next frame.
        b.Pressed();
        Step();
        EXPECT_TRUE(engine::VirtualInput::GetButton("PlayerSpecial"));
    }
    Step();
    EXPECT_FALSE(engine::VirtualInput::GetButton("PlayerSpecial"));
    EXPECT_TRUE(engine::VirtualInput::GetButtonUp("PlayerSpecial"));
}

}  // namespace
