/*
 * Drives keys and gamepad controls through the raw input driver and checks what the game reads by
 * name from VirtualInput. The fixture builds two on-screen joysticks and a button, and the keys
 * and pads feed the names these register. A key or pad change takes two steps to reach a reader:
 * one for the watcher to see it and one for the game to read it. The later tests settle which
 * source wins when several compete, and what happens when the controls are hidden or a held pad is
 * unplugged.
 */
#include <gtest/gtest.h>

#include "engine/input/virtual_input.h"
#include "game/platform/input/UIInputJoystick.h"
#include "input_test_support.h"

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::KeyCode;
using engine::VirtualInput;

namespace {

// The battle's input panel: the two joysticks and the special button's input.
struct InputDesktopTest : ::testing::Test, input_test::InputWorld {
    InputDesktopTest() : InputWorld(96) {
        // The scope holds back the joysticks' lifecycle until the constructor ends, so they
        // register under the names set here.
        engine::World::ConstructionScope scope(world);
        auto* panel = world.CreateGameObject("Panel");
        move = world.CreateGameObject("Move", &panel->transform())
                   ->AddComponent<varnholt::UIInputJoystick>();
        move->xAxis.SetName("MovementHorizontal");
        move->yAxis.SetName("MovementVertical");
        aim = world.CreateGameObject("Aim", &panel->transform())
                  ->AddComponent<varnholt::UIInputJoystick>();
        aim->xAxis.SetName("AimHorizontal");
        aim->yAxis.SetName("AimVertical");
        aim->button.SetName("ActionJoystick");
        // A bare VirtualButton is no component of the panel, so a test that hides the panel has to
        // unregister this one separately.
        special = std::make_unique<engine::VirtualButton>("PlayerSpecial");
        VirtualInput::Register(*special);
        this->panel = panel;
    }
    static float Axis(const char* name) { return VirtualInput::GetAxisRaw(name); }
    varnholt::UIInputJoystick* move = nullptr;
    varnholt::UIInputJoystick* aim = nullptr;
    std::unique_ptr<engine::VirtualButton> special;
    engine::GameObject* panel = nullptr;
};

TEST_F(InputDesktopTest, KeyboardAndControllerFeedTheSameAxes) {
    // Stick readings are rescaled beyond a dead zone: 0.15 reads as 0, 0.6 as 0.5 and 1 as 1. That
    // fits a zone of 0.2, since (0.6 - 0.2) / (1 - 0.2) = 0.5. Keys give a full 1 or -1.
    struct Row {
        const char* name;
        void (*press)(engine::InputDriver&);
        void (*release)(engine::InputDriver&);
        const char* axis;
        float value;
    } rows[] = {
        {"D", [](auto& d) { d.KeyDown(KeyCode::D); }, [](auto& d) { d.KeyUp(KeyCode::D); },
         "MovementHorizontal", 1},
        {"left stick", [](auto& d) { d.GamepadAxis(GamepadAxis::LeftX, 0.6f); },
         [](auto& d) { d.GamepadAxis(GamepadAxis::LeftX, 0); }, "MovementHorizontal", 0.5f},
        {"S", [](auto& d) { d.KeyDown(KeyCode::S); }, [](auto& d) { d.KeyUp(KeyCode::S); },
         "MovementVertical", -1},
        {"left stick up", [](auto& d) { d.GamepadAxis(GamepadAxis::LeftY, 1); },
         [](auto& d) { d.GamepadAxis(GamepadAxis::LeftY, 0); }, "MovementVertical", 1},
        {"left arrow", [](auto& d) { d.KeyDown(KeyCode::LeftArrow); },
         [](auto& d) { d.KeyUp(KeyCode::LeftArrow); }, "AimHorizontal", -1},
        {"right stick", [](auto& d) { d.GamepadAxis(GamepadAxis::RightX, -0.6f); },
         [](auto& d) { d.GamepadAxis(GamepadAxis::RightX, 0); }, "AimHorizontal", -0.5f},
        {"up arrow", [](auto& d) { d.KeyDown(KeyCode::UpArrow); },
         [](auto& d) { d.KeyUp(KeyCode::UpArrow); }, "AimVertical", 1},
        {"right stick in its dead zone", [](auto& d) { d.GamepadAxis(GamepadAxis::RightY, 0.15f); },
         [](auto& d) { d.GamepadAxis(GamepadAxis::RightY, 0); }, "AimVertical", 0},
    };
    driver.ConnectGamepad();
    Step();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        r.press(driver);
        Step();  // the axis watcher sees it
        Step();  // the game reads it
        // Rescaling a float such as 0.6 need not land exactly on 0.5, hence the tolerance. A
        // released axis must read exactly 0.
        EXPECT_NEAR(Axis(r.axis), r.value, 1e-6);
        r.release(driver);
        // A release needs the same two frames as a press, and the row must end at rest because the
        // next one may use the same axis.
        Step(2);
        EXPECT_EQ(Axis(r.axis), 0.0f);
    }
}

TEST_F(InputDesktopTest, ButtonsFromSpaceTriggerEAndSouth) {
    // The gamepad events below carry this pad number, so the bindings must follow the connected
    // pad and not a fixed one.
    driver.ConnectGamepad(5);
    Step();
    // The right trigger is analogue but feeds a button: 0.9 counts as pressed and 0.1 as released,
    // so it need not return to 0 to let go.
    struct Row {
        const char* name;
        void (*press)(engine::InputDriver&);
        void (*release)(engine::InputDriver&);
        const char* button;
    } rows[] = {
        {"Space", [](auto& d) { d.KeyDown(KeyCode::Space); },
         [](auto& d) { d.KeyUp(KeyCode::Space); }, "ActionJoystick"},
        {"right trigger", [](auto& d) { d.GamepadAxis(GamepadAxis::RightTrigger, 0.9f, 5); },
         [](auto& d) { d.GamepadAxis(GamepadAxis::RightTrigger, 0.1f, 5); }, "ActionJoystick"},
        {"E", [](auto& d) { d.KeyDown(KeyCode::E); }, [](auto& d) { d.KeyUp(KeyCode::E); },
         "PlayerSpecial"},
        {"south", [](auto& d) { d.GamepadButtonDown(GamepadButton::South, 5); },
         [](auto& d) { d.GamepadButtonUp(GamepadButton::South, 5); }, "PlayerSpecial"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        r.press(driver);
        Step();  // seen by the key watcher
        EXPECT_FALSE(VirtualInput::GetButton(r.button));
        Step();  // read by the game from the next frame on
        EXPECT_TRUE(VirtualInput::GetButtonDown(r.button));
        Step();
        EXPECT_TRUE(VirtualInput::GetButton(r.button));
        EXPECT_FALSE(VirtualInput::GetButtonDown(r.button));
        r.release(driver);
        // Exactly two steps: the up edge lasts a single frame, like the down edge, so a further
        // step would miss it.
        Step(2);
        EXPECT_TRUE(VirtualInput::GetButtonUp(r.button));
        EXPECT_FALSE(VirtualInput::GetButton(r.button));
    }
}

// Both keys go down while nothing is registered to receive them, and they stay down. Once the
// controls are back they read as held without a new press, so the bindings must follow the key's
// state and not just the moment it was pressed.
TEST_F(InputDesktopTest, BindingsAreOffWhileTheOnScreenControlsAre) {
    panel->SetActive(false);  // the input panel hidden, as during a cut-scene
    VirtualInput::Unregister(*special);
    driver.KeyDown(KeyCode::W);
    driver.KeyDown(KeyCode::E);
    Step(2);
    EXPECT_EQ(Axis("MovementVertical"), 0.0f);
    EXPECT_FALSE(VirtualInput::GetButton("PlayerSpecial"));
    panel->SetActive(true);
    VirtualInput::Register(*special);
    Step(2);
    EXPECT_EQ(Axis("MovementVertical"), 1.0f);
    EXPECT_TRUE(VirtualInput::GetButton("PlayerSpecial"));
}

// D stays down throughout, so each stage shows which source wins. The joystick's -30 px over its
// 75 px radius gives -0.4 and hides the key's 1. Lifting the finger brings the 1 back, and the
// injected -0.25 then hides it again.
TEST_F(InputDesktopTest, TheOnScreenJoystickAndInjectedAxesComeFirst) {
    driver.KeyDown(KeyCode::D);
    Step();
    move->OnPointerDown({0, {200, 200}, {200, 200}, nullptr});
    move->OnDrag({0, {170, 200}, {200, 200}, nullptr});
    Step();
    EXPECT_FLOAT_EQ(Axis("MovementHorizontal"), -0.4f);
    move->OnPointerUp({});
    Step();
    EXPECT_FLOAT_EQ(Axis("MovementHorizontal"), 1.0f);
    driver.SetAxis("MovementHorizontal", -0.25f);  // the automatic player's value
    Step(2);
    EXPECT_FLOAT_EQ(Axis("MovementHorizontal"), -0.25f);
}

TEST_F(InputDesktopTest, AControllerUnpluggedWhileHeldLetsGo) {
    driver.ConnectGamepad(3);
    driver.GamepadAxis(GamepadAxis::LeftX, -1, 3);
    driver.GamepadButtonDown(GamepadButton::South, 3);
    Step(2);
    EXPECT_EQ(Axis("MovementHorizontal"), -1.0f);
    EXPECT_TRUE(VirtualInput::GetButton("PlayerSpecial"));
    // No release is sent for the stick or the button. The disconnection alone must bring the axis
    // to 0 and raise the button's up edge, or the player would go on moving left.
    driver.DisconnectGamepad(3);
    Step(2);
    EXPECT_EQ(Axis("MovementHorizontal"), 0.0f);
    EXPECT_TRUE(VirtualInput::GetButtonUp("PlayerSpecial"));
}

}  // namespace
