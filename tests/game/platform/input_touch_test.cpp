/*
 * Feeds touches, mouse and keys to the driver frame by frame and checks how the input controller
 * tracks them as fingers, gestures and pinches. A touch that ends is dropped at the end of its
 * last frame, so its final state is read from the probe, which copied finger 0 during that frame.
 * Frames of 1/32 s make times and speeds exact: a count of frames places a touch just on or just
 * past a limit. The mouse stands in for finger 0, and Left Control adds a mirrored finger 1.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/platform/input/InputDefs.h"
#include "input_test_support.h"

using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;
using varnholt::eDirection;
using varnholt::eTouchAction;
using varnholt::InputDefs;
using varnholt::InputTouch;

namespace {

// 10 pixels per inch: a touch has moved beyond 100 px, swipes are faster than 200 px/s.
struct InputTouchTest : ::testing::Test, input_test::InputWorld {
    InputTouchTest() : InputWorld(10) {}
    // Finger 0 as the last frame's components saw it.
    const InputTouch* Finger0() { return probe->seen ? &*probe->seen : nullptr; }
};

TEST_F(InputTouchTest, UnitsFollowTheDensity) {
    EXPECT_FLOAT_EQ(InputDefs::dpi, 10.0f);
    // Touch units scale with the density: 10 units × 10 dpi = 100 px, which is also the drag
    // threshold.
    EXPECT_FLOAT_EQ(InputDefs::TouchUnitsToPixels(10), 100.0f);
    EXPECT_FLOAT_EQ(InputDefs::PixelsToTouchUnits(25), 2.5f);
    EXPECT_FLOAT_EQ(input->touch->dragThreshold(), 100.0f);
    EXPECT_EQ(input->eventSystemDragThreshold(), 1);  // 10 × 10 ÷ 160 = 0.625
    ASSERT_NE(input->eventSystem(), nullptr);
    EXPECT_EQ(input->eventSystem()->name(), "EventSystem");
}

TEST(InputDpi, FallsBackWhenTheDisplayReportsNothing) {
    input_test::InputWorld w(0);
    EXPECT_FLOAT_EQ(varnholt::InputController::GetDpi(), 72.0f);
    EXPECT_FLOAT_EQ(InputDefs::dpi, 72.0f);
    // The fallback does not reach this threshold. With 72 it would be 10 × 72 ÷ 160 = 4.5, so a 0
    // shows that it comes from the density the display reported.
    EXPECT_EQ(w.input->eventSystemDragThreshold(), 0);
}

// The two ties rule out other roundings: rounding halves up would turn 2.5 into 3, and cutting off
// the fraction would turn 3.5 into 3.
TEST(InputDpi, EventSystemThresholdRoundsTiesToEven) {
    // 40 → 2.5 → 2;  56 → 3.5 → 4;  100 → 6.25 → 6
    for (auto [dpi, expected] : {std::pair{40.0f, 2}, {56.0f, 4}, {100.0f, 6}}) {
        input_test::InputWorld w(dpi);
        EXPECT_EQ(w.input->eventSystemDragThreshold(), expected) << dpi;
    }
}

struct Segment {
    int frames;
    Vector2 step;  // per frame, pixels
};
// One finger's whole life: the segments are played one after another, then the finger is lifted
// where it stands.
struct GestureRow {
    const char* name;
    std::vector<Segment> moves;  // while the finger is down (the first frame is its press)
    eTouchAction whileDown;      // in the last frame before the lift
    eTouchAction onLift;
    eDirection direction;
};

TEST_F(InputTouchTest, GestureClassification) {
    // Speed is px per frame × 32. At 20 px a frame that is 640 px/s, a swipe once past 100 px; at
    // 4 px it is 128 px/s, a drag. The slowed swipe falls to 64 px/s and keeps its class. The last
    // drag ends (60, 120) from its start, mostly upwards, yet counts as Right, so direction
    // follows the fast movement and not the whole path. Three moves of 20 px make only 60 px, so
    // they stay a tap however fast. Sixteen frames are exactly 0.5 s: too long for a tap, not yet
    // a long press.
    const GestureRow rows[] = {
        {"short unmoved touch",
         {{3, {0, 0}}},
         eTouchAction::DOWN,
         eTouchAction::TAP,
         eDirection::None},
        {"held unmoved touch",
         {{17, {0, 0}}},
         eTouchAction::LONG_PRESS,
         eTouchAction::LONG_PRESS,
         eDirection::None},
        {"held exactly the long-press time",
         {{16, {0, 0}}},
         eTouchAction::DOWN,
         eTouchAction::DOWN,
         eDirection::None},
        {"fast movement",
         {{1, {0, 0}}, {8, {20, 0}}},
         eTouchAction::SWIPE,
         eTouchAction::SWIPE,
         eDirection::Right},
        {"slower movement",
         {{1, {0, 0}}, {30, {0, -4}}},
         eTouchAction::DRAG,
         eTouchAction::DRAG,
         eDirection::Down},
        {"swipe that slows down stays a swipe",
         {{1, {0, 0}}, {8, {-20, 0}}, {10, {-2, 0}}},
         eTouchAction::SWIPE,
         eTouchAction::SWIPE,
         eDirection::Left},
        {"drag that speeds up becomes a swipe",
         {{1, {0, 0}}, {30, {0, 4}}, {2, {30, 0}}},
         eTouchAction::SWIPE,
         eTouchAction::SWIPE,
         eDirection::Right},
        {"small movement is still a tap",
         {{1, {0, 0}}, {3, {20, 0}}},
         eTouchAction::DOWN,
         eTouchAction::TAP,
         eDirection::None},
    };
    // The driver's touch number rises with each row, while the tracked finger is 0 each time,
    // because the previous touch has ended and freed that id.
    int finger = 0;
    for (const GestureRow& row : rows) {
        SCOPED_TRACE(row.name);
        Vector2 p(400, 400);
        bool first = true;
        for (const Segment& s : row.moves) {
            for (int i = 0; i < s.frames; ++i) {
                // The press uses up the first frame of the first segment without applying its
                // step, so a segment of 17 frames means 17 frames held, press included.
                if (first) {
                    driver.TouchDown(finger, p);
                    first = false;
                } else {
                    p += s.step;
                    driver.TouchMove(finger, p);
                }
                Step();
            }
        }
        ASSERT_NE(Finger0(), nullptr);
        EXPECT_EQ(Finger0()->action, row.whileDown);
        driver.TouchUp(finger);
        // The lift frame is where the final action is decided: a short touch still reads DOWN in
        // the frame before and turns into TAP here.
        Step();
        ASSERT_NE(Finger0(), nullptr);
        EXPECT_EQ(Finger0()->phase, TouchPhase::Ended);
        EXPECT_EQ(Finger0()->action, row.onLift);
        EXPECT_EQ(Finger0()->moveDirection, row.direction);
        // One more step proves the ended touch is gone, which also frees finger id 0 for the next
        // row.
        Step();
        EXPECT_EQ(Finger0(), nullptr);
        ++finger;
    }
}

TEST_F(InputTouchTest, AQuickTapIsDownThenTapThenGone) {
    driver.TouchDown(0, {10, 10});
    Step();
    ASSERT_NE(Finger0(), nullptr);
    EXPECT_EQ(Finger0()->action, eTouchAction::DOWN);
    EXPECT_EQ(Finger0()->taps, 1);
    EXPECT_EQ(Finger0()->speed, 0.0f);  // no time since a previous sample: no speed
    driver.TouchUp(0);
    Step();
    ASSERT_NE(Finger0(), nullptr);
    EXPECT_EQ(Finger0()->phase, TouchPhase::Ended);
    EXPECT_EQ(Finger0()->action, eTouchAction::TAP);
    Step();
    EXPECT_EQ(Finger0(), nullptr);
    EXPECT_TRUE(input->touch->touches.empty());
}

TEST_F(InputTouchTest, TouchesStayInFingerIdOrder) {
    driver.TouchDown(0, {10, 10});
    driver.TouchDown(1, {20, 10});
    driver.TouchDown(2, {30, 10});
    Step();
    driver.TouchUp(0);
    // The first step ends the touch and the second starts without it, so its finger id is free
    // again.
    Step(2);
    driver.TouchDown(3, {40, 10});  // takes the free finger id 0
    Step();
    ASSERT_EQ(input->touch->touches.size(), 3u);
    EXPECT_EQ(input->touch->touches[0]->fingerId, 0);
    // The position tells the new touch from the old one. It was put at the front by its id and not
    // added at the end.
    EXPECT_EQ(input->touch->touches[0]->currentPos, Vector2(40, 10));
    EXPECT_EQ(input->touch->touches[2]->fingerId, 2);
}

TEST_F(InputTouchTest, PinchStartsAfterTheDelayAndMeasuresFromTheStart) {
    driver.TouchDown(0, {100, 100});
    driver.TouchDown(1, {200, 100});
    // Six frames fall short of the pinch delay and the seventh passes it. The two fingers start
    // 100 px apart.
    Step(6);  // 0.1875 s
    EXPECT_FALSE(input->touch->IsTouchPinching());
    EXPECT_EQ(input->touch->pinchPhase, TouchPhase::Ended);
    driver.TouchMove(1, {220, 100});
    Step();  // 0.21875 s
    ASSERT_TRUE(input->touch->IsTouchPinching());
    EXPECT_EQ(input->touch->pinchPhase, TouchPhase::Began);
    // Measured from the distance at the press, not from when the pinch began: 120 - 100 = 20, and
    // 120 / 100 = 1.2. The move made in this very frame therefore counts.
    EXPECT_FLOAT_EQ(input->touch->pinchDistance, 20.0f);
    EXPECT_FLOAT_EQ(input->touch->pinchRatio, 1.2f);
    EXPECT_FLOAT_EQ(input->touch->pinchDistanceDelta, 20.0f);  // against 0
    EXPECT_NEAR(input->touch->pinchRatioDelta, 0.2f, 1e-6);    // against 1
    driver.TouchMove(1, {225, 100});
    Step();
    EXPECT_EQ(input->touch->pinchPhase, TouchPhase::Stationary);  // moved 5 px
    driver.TouchMove(1, {250, 100});
    Step();
    EXPECT_EQ(input->touch->pinchPhase, TouchPhase::Moved);
    // The delta runs from the frame before: 150 - 125 = 25. The small 5 px move was reported as
    // stationary but still moved the baseline.
    EXPECT_FLOAT_EQ(input->touch->pinchDistanceDelta, 25.0f);
    driver.TouchUp(1);
    Step(2);
    EXPECT_EQ(input->touch->pinchPhase, TouchPhase::Ended);
    // With the pinch over, the ratio goes back to 1, the value that means no scaling.
    EXPECT_FLOAT_EQ(input->touch->pinchRatio, 1.0f);
}

// The debug screen opens on exactly three tracked touches whose first is held over 2 s.
TEST_F(InputTouchTest, ThreeFingerHoldTiming) {
    auto holding = [this] {
        const auto& t = input->touch->touches;
        // The comparison is strict, so a hold of exactly 2 s is not enough.
        return t.size() == 3 && t[0]->totalPressTime > 2.0f;
    };
    driver.TouchDown(0, {100, 100});
    driver.TouchDown(1, {200, 100});
    driver.TouchDown(2, {300, 100});
    for (int frame = 1; frame <= 64; ++frame) {  // 64 frames = 2 s exactly
        Step();
        ASSERT_FALSE(holding()) << "frame " << frame;
    }
    // The press frame counts as held time, so frame 65 stands at 65 / 32 = 2.03 s, the first above
    // the limit.
    Step();
    EXPECT_TRUE(holding());
    driver.TouchDown(3, {400, 100});  // a fourth finger: no longer exactly three
    Step();
    EXPECT_FALSE(holding());
}

// ---- the mouse as finger 0, Left Control as a mirrored finger 1

TEST_F(InputTouchTest, MouseSimulatesFingerZero) {
    // The mouse is only expected to act as a finger where there is no touch screen, so the test
    // stops here if one is reported.
    ASSERT_FALSE(engine::Input::touchSupported());
    driver.MouseMove({300, 200});
    driver.MouseDown();
    Step();
    ASSERT_NE(Finger0(), nullptr);
    EXPECT_EQ(Finger0()->phase, TouchPhase::Began);
    EXPECT_EQ(Finger0()->taps, 1);
    driver.MouseMove({310, 200});
    Step();
    EXPECT_EQ(Finger0()->currentPos, Vector2(310, 200));
    // Velocity is in pixels per frame: 10 px in one frame gives 10, where a rate per second would
    // give 320.
    EXPECT_EQ(Finger0()->velocity, Vector2(10, 0));
    driver.MouseUp();
    Step();
    ASSERT_NE(Finger0(), nullptr);
    EXPECT_EQ(Finger0()->phase, TouchPhase::Ended);
    EXPECT_EQ(Finger0()->action, eTouchAction::TAP);
    Step();
    EXPECT_EQ(Finger0(), nullptr);
}

TEST_F(InputTouchTest, APressOffScreenMakesNoTouch) {
    driver.MouseMove({-5, 200});
    driver.MouseDown();
    // The second step shows that the press is not picked up a frame late either.
    Step(2);
    EXPECT_TRUE(input->touch->touches.empty());
}

TEST_F(InputTouchTest, LeftControlAddsAMirroredSecondFingerForPinching) {
    driver.MouseMove({300, 400});
    driver.MouseDown();
    Step();
    driver.KeyDown(KeyCode::LeftControl);
    Step();
    InputTouch* f1 = input->touch->GetTouchForFingerId(1);
    ASSERT_NE(f1, nullptr);
    EXPECT_EQ(f1->currentPos, Vector2(700, 400));  // 1000 − 300
    Step();
    // The pointer did not move: no jump across the mirror on the first update.
    EXPECT_EQ(f1->magnitude, 0.0f);
    // Finger 1 needs its own time to pass the pinch delay; finger 0 has been down for longer.
    Step(6);
    driver.MouseMove({290, 400});
    Step();
    ASSERT_TRUE(input->touch->IsTouchPinching());
    ASSERT_EQ(f1, input->touch->GetTouchForFingerId(1));
    EXPECT_EQ(f1->currentPos, Vector2(710, 400));  // the mirrored finger moves the other way
    // The fingers were 700 - 300 = 400 px apart and are now 710 - 290 = 420. A pointer move of 10
    // px changes the distance by 20 because both ends move.
    EXPECT_FLOAT_EQ(input->touch->pinchDistance, 20.0f);
    driver.KeyUp(KeyCode::LeftControl);
    Step();  // finger 1 ended in this frame and was cleared at its end
    EXPECT_EQ(input->touch->GetTouchForFingerId(1), nullptr);
    // The lookup by id no longer finds the finger, so its end is read from the mouse's own second
    // touch. Letting go of the key leaves finger 0 down.
    EXPECT_EQ(input->touch->mouseTouch2.phase, TouchPhase::Ended);
    EXPECT_NE(Finger0(), nullptr);
}

}  // namespace
