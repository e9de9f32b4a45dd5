/*
 * Checks how a pointer's press, drag and release become a joystick's value, thumb position and
 * named axes. Some tests call the pointer handlers directly and read the result at once; others
 * send touches or mouse moves through the driver and need a step for them to be delivered. Offsets
 * are measured from the press point, clamped to the movement radius and divided by it. A release,
 * or disabling the joystick, puts the value back to zero.
 */
#include <gtest/gtest.h>

#include "engine/input/virtual_input.h"
#include "game/platform/input/InputVirtualThumbstick.h"
#include "game/platform/input/UIInputJoystick.h"
#include "input_test_support.h"

using engine::Vector2;
using engine::VirtualInput;
using varnholt::UIInputJoystick;

namespace {

struct InputJoystickTest : ::testing::Test, input_test::InputWorld {
    InputJoystickTest() : InputWorld(96) {}

    // Built as a loaded screen builds it: fields first, then the lifecycle.
    UIInputJoystick* Make(void (*setUp)(UIInputJoystick&)) {
        engine::World::ConstructionScope scope(world);
        auto* j = world.CreateGameObject("Joystick")->AddComponent<UIInputJoystick>();
        j->joystickPosition = {200, 200};
        j->xAxis.SetName("AimHorizontal");
        j->yAxis.SetName("AimVertical");
        j->button.SetName("ActionJoystick");
        j->deadzoneRadius = 10;
        setUp(*j);
        return j;
    }
    // Both positions in the event are the same point. A drag built this way still gives a value,
    // so the joystick must remember its own press point and not take the difference from the
    // event.
    static engine::DragEventData At(Vector2 p) { return {0, p, p, nullptr}; }
};

// Values are the clamped offset over the radius of 75. A drag of 30 gives 30 / 75 = 0.4, with no
// rescaling for the dead zone. The diagonal (60, -80) is 100 long, so it shrinks to (45, -60) and
// gives (0.6, -0.8), keeping its direction. The dead zone includes its edge: a length of exactly
// 10 gives 0.
TEST_F(InputJoystickTest, AxisOutputInsideAtAndBeyondTheMovementArea) {
    UIInputJoystick* j = Make([](UIInputJoystick&) {});
    EXPECT_FLOAT_EQ(j->_1OverMovementAreaRadius, 1.0f / 75);
    EXPECT_FLOAT_EQ(j->movementAreaRadiusSqr, 75.0f * 75);
    EXPECT_FLOAT_EQ(j->deadzoneRadiusSqr, 100.0f);
    struct Row {
        Vector2 drag, value, thumb;
    } rows[] = {
        {{5, 0}, {0, 0}, {5, 0}},               // inside the dead zone: the thumb still moves
        {{0, 10}, {0, 0}, {0, 10}},             // on the dead zone's edge
        {{0, 30}, {0, 0.4f}, {0, 30}},          // inside the movement area
        {{-75, 0}, {-1, 0}, {-75, 0}},          // at its edge
        {{150, 0}, {1, 0}, {75, 0}},            // beyond: clamped
        {{60, -80}, {0.6f, -0.8f}, {45, -60}},  // beyond, diagonally
    };
    for (const Row& r : rows) {
        j->OnPointerDown(At({203, 198}));  // a fixed joystick measures from the press point
        j->OnDrag(At(Vector2(203, 198) + r.drag));
        SCOPED_TRACE(testing::Message() << r.drag.x << "," << r.drag.y);
        EXPECT_EQ(j->Value(), r.value);
        EXPECT_EQ(j->thumbLocalPosition, r.thumb);
        EXPECT_FLOAT_EQ(j->xAxis.value(), r.value.x);
        EXPECT_FLOAT_EQ(j->yAxis.value(), r.value.y);
        EXPECT_EQ(j->joystickPosition, Vector2(200, 200));
        j->OnPointerUp(At({}));
        // The release clears value and thumb together, so the next row starts from the centre.
        EXPECT_EQ(j->Value(), Vector2(0, 0));
        EXPECT_EQ(j->thumbLocalPosition, Vector2(0, 0));
    }
}

TEST_F(InputJoystickTest, RestrictedAxesMultiplierAndFollowing) {
    UIInputJoystick* j = Make([](UIInputJoystick& j) {
        j.movementAxes = UIInputJoystick::MovementAxes::X;
        j.valueMultiplier = 2;
        j.canFollowPointer = true;
    });
    j->OnPointerDown(At({200, 200}));
    j->OnDrag(At({200, 260}));
    EXPECT_EQ(j->Value(), Vector2(0, 0));  // vertical drags count for nothing
    // Only the 30 px to the right count: 30 / 75 = 0.4, doubled by the multiplier. The 60 px
    // upwards are dropped before they could lengthen the drag.
    j->OnDrag(At({230, 260}));
    EXPECT_EQ(j->Value(), Vector2(0.8f, 0));
    j->OnDrag(At({300, 200}));  // 100 right: clamped to 75, the joystick follows by 25
    // The multiplier comes after the clamp, so the value may go past 1: 75 / 75 × 2 = 2.
    EXPECT_EQ(j->Value(), Vector2(2, 0));
    EXPECT_EQ(j->joystickPosition, Vector2(225, 200));
    j->OnPointerUp(At({}));
    // Following moves the joystick only while it is held; a release takes it back to its starting
    // place.
    EXPECT_EQ(j->joystickPosition, Vector2(200, 200));
    j->OnDrag(At({300, 200}));  // not held: ignored
    EXPECT_EQ(j->Value(), Vector2(0, 0));
}

TEST_F(InputJoystickTest, ADynamicJoystickMovesToThePressAndFadesInOnRealTime) {
    UIInputJoystick* j = Make([](UIInputJoystick& j) { j.isDynamicJoystick = true; });
    EXPECT_FLOAT_EQ(j->opacity, 0.0f);
    EXPECT_FLOAT_EQ(j->thumbColor.a, 0.0f);
    EXPECT_FALSE(j->thumbRaycastTarget);
    engine::Time::SetTimeScale(0);  // paused: the fade runs on real time anyway
    Step(4);                        // 4 × 1/32 s × 4 per second = 0.5
    EXPECT_FLOAT_EQ(j->opacity, 0.5f);
    EXPECT_FLOAT_EQ(j->backgroundColor.a, 0.5f);
    ASSERT_NE(j->movementAreaObject(), nullptr);
    EXPECT_EQ(j->movementAreaObject()->name(), "Dynamic Joystick Movement Area");
    // Eight more frames would add 1.0 to the 0.5 already there, so this also checks that opacity
    // stops at 1.
    Step(8);
    EXPECT_FLOAT_EQ(j->opacity, 1.0f);

    // The press is far from the resting place, and the drag below is measured from here: 30 / 75 =
    // 0.4.
    j->OnPointerDown(At({600, 500}));
    EXPECT_EQ(j->joystickPosition, Vector2(600, 500));
    j->OnDrag(At({600, 530}));
    EXPECT_EQ(j->Value(), Vector2(0, 0.4f));
    Step(2);
    EXPECT_FLOAT_EQ(j->opacity, 1.0f);  // kept while held
    j->OnPointerUp(At({}));
    EXPECT_EQ(j->joystickPosition, Vector2(200, 200));
    // A release hides the joystick at once and starts the fade again, so one frame later it stands
    // at 1/32 × 4 = 0.125.
    EXPECT_FLOAT_EQ(j->opacity, 0.0f);
    Step();
    EXPECT_FLOAT_EQ(j->opacity, 0.125f);
    // The time scale is set through a static call and not on this world, so it is put back for the
    // tests that follow.
    engine::Time::SetTimeScale(1);
}

TEST_F(InputJoystickTest, InjectedTouchesDriveTheNamedAxesAndButtonInTheSameFrame) {
    UIInputJoystick* j = Make([](UIInputJoystick&) {});
    Step();  // first activation: its drag listener follows the touches
    ASSERT_NE(j->dragListener(), nullptr);
    driver.TouchDown(0, {900, 700});  // outside: ignored
    // The press is off centre but inside the area. Moving from y 190 to 220 is therefore a drag of
    // 30, or 0.4, although the finger ends only 20 above the centre.
    driver.TouchDown(1, {210, 190});
    Step();
    EXPECT_TRUE(j->joystickHeld);
    EXPECT_TRUE(VirtualInput::GetButtonDown("ActionJoystick"));
    driver.TouchMove(1, {210, 220});
    Step();
    EXPECT_FLOAT_EQ(VirtualInput::GetAxisRaw("AimVertical"), 0.4f);
    EXPECT_TRUE(VirtualInput::GetButton("ActionJoystick"));
    EXPECT_FALSE(VirtualInput::GetButtonDown("ActionJoystick"));
    driver.TouchUp(1);
    // One step is enough for touches: the joystick updates its axes and button in the frame that
    // delivers them, with no watcher frame in between as for keys.
    Step();
    EXPECT_FALSE(j->joystickHeld);
    EXPECT_TRUE(VirtualInput::GetButtonUp("ActionJoystick"));
    EXPECT_FALSE(VirtualInput::GetButton("ActionJoystick"));
    EXPECT_FLOAT_EQ(VirtualInput::GetAxisRaw("AimVertical"), 0.0f);
    Step();
    EXPECT_FALSE(VirtualInput::GetButtonUp("ActionJoystick"));
}

TEST_F(InputJoystickTest, TheMouseDrivesItWithoutATouchScreen) {
    UIInputJoystick* j = Make([](UIInputJoystick&) {});
    Step();
    driver.MouseMove({200, 200});
    driver.MouseDown();
    Step();
    driver.MouseMove({140, 200});
    Step();
    // The mouse went 60 px left of the press point: -60 / 75 = -0.8.
    EXPECT_EQ(j->Value(), Vector2(-0.8f, 0));
    driver.MouseUp();
    Step();
    EXPECT_FALSE(j->joystickHeld);
}

TEST_F(InputJoystickTest, DisablingAHeldJoystickReleasesIt) {
    UIInputJoystick* j = Make([](UIInputJoystick&) {});
    Step();
    j->OnPointerDown(At({200, 200}));
    j->OnDrag(At({260, 200}));
    Step();
    EXPECT_TRUE(VirtualInput::GetButton("ActionJoystick"));
    EXPECT_TRUE(VirtualInput::AxisExists("AimHorizontal"));
    // Disabling drops the hold, the value and the axis registration inside the call, with no step.
    // The button's up edge still reaches readers in the next frame, so code waiting for a release
    // is not left hanging.
    j->SetEnabled(false);
    EXPECT_FALSE(j->joystickHeld);
    EXPECT_EQ(j->Value(), Vector2(0, 0));
    EXPECT_FALSE(VirtualInput::AxisExists("AimHorizontal"));
    Step();
    EXPECT_TRUE(VirtualInput::GetButtonUp("ActionJoystick"));
    j->SetEnabled(true);
    EXPECT_TRUE(VirtualInput::AxisExists("AimHorizontal"));
}

// This stick takes its radius from the background: half of 200 is 100, so a drag of 50 gives 0.5.
// The press moves the background under the finger, and the release takes it back.
TEST_F(InputJoystickTest, VirtualThumbstick) {
    auto* stick = world.CreateGameObject("Stick")->AddComponent<varnholt::InputVirtualThumbstick>();
    stick->backgroundAnchoredPosition = {100, 100};
    stick->backgroundWidth = 200;
    stick->padWidth = 40;
    stick->SetUp();
    stick->OnPointerDown(At({300, 300}));
    EXPECT_EQ(stick->backgroundAnchoredPosition, Vector2(300, 300));
    stick->OnDrag(At({350, 300}));
    EXPECT_EQ(stick->inputVector, Vector2(0.5f, 0));
    EXPECT_EQ(stick->padAnchoredPosition, Vector2(20, 0));  // 0.5 × 40 × 0.5 × 2
    EXPECT_FLOAT_EQ(stick->horizontalAxis->GetValue(), 0.5f);
    // 300 px down is three times the radius, so the vector is clamped to length 1.
    stick->OnDrag(At({300, 0}));
    EXPECT_EQ(stick->inputVector, Vector2(0, -1));
    stick->OnPointerUp(At({}));
    EXPECT_FLOAT_EQ(stick->verticalAxis->GetValue(), 0.0f);
    EXPECT_EQ(stick->backgroundAnchoredPosition, Vector2(100, 100));
}

}  // namespace

namespace {

// Both joysticks rest at the same place and the dynamic one covers the screen, so a press on the
// fixed one lies over both. Had the dynamic one taken finger 0, it would have moved to (200, 200)
// and not to (700, 300).
TEST_F(InputJoystickTest, APressGoesToTheControlOnTopOnly) {
    UIInputJoystick* aim = Make([](UIInputJoystick&) {});
    UIInputJoystick* move = Make([](UIInputJoystick& j) {
        j.isDynamicJoystick = true;  // catches presses anywhere on the screen
        j.xAxis.SetName("MovementHorizontal");
        j.yAxis.SetName("MovementVertical");
        j.button.SetName("");
    });
    Step();
    driver.TouchDown(0, {200, 200});  // on the fixed joystick
    driver.TouchDown(1, {700, 300});  // elsewhere
    Step();
    EXPECT_TRUE(aim->joystickHeld);
    EXPECT_TRUE(move->joystickHeld);
    EXPECT_EQ(move->joystickPosition, Vector2(700, 300));
    // The fingers move in different directions, so a joystick that listened to the wrong finger
    // would show a value on the wrong axis.
    driver.TouchMove(0, {200, 230});
    driver.TouchMove(1, {670, 300});
    Step();
    EXPECT_EQ(aim->Value(), Vector2(0, 0.4f));
    EXPECT_EQ(move->Value(), Vector2(-0.4f, 0));
}

}  // namespace
