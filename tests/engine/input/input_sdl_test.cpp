// The window's path: real SDL events through HandleSdlEvent, with a virtual controller that SDL
// itself hot-plugs.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"

using engine::Input;
using engine::KeyCode;

namespace {

// The input state is static, so it is reset on both sides of a test to keep keys and pads from
// leaking into the next. The destructor body runs before the members are destroyed, so SDL is
// detached while the world still exists.
struct SdlInputTest : ::testing::Test {
    SdlInputTest() {
        engine::InputSystem::Reset();
        engine::InputSystem::AttachTo(world);
    }
    ~SdlInputTest() override {
        engine::InputSystem::DetachSdl();
        engine::InputSystem::Reset();
    }
    // Empties the SDL queue before stepping, because input that has been handed over shows up in
    // the queries only with the next Step.
    void Pump() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) engine::InputSystem::HandleSdlEvent(&e);
        world.Step(1.0f / 30);
    }
    // Skips the SDL queue and so needs no SDL subsystem; the by-value parameter gives the handler
    // a copy to point at.
    static void Feed(SDL_Event e) { engine::InputSystem::HandleSdlEvent(&e); }
    engine::World world;
};

TEST_F(SdlInputTest, KeysMouseAndTouchesFromSdlEvents) {
    // The size comes first because later positions depend on it: mouse y 80 becomes 480 - 80 =
    // 400, and the finger at (0.5, 0.25) becomes (0.5 * 640, 0.75 * 480) = (320, 360).
    SDL_Event size{};
    size.type = SDL_WINDOWEVENT;
    size.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    size.window.data1 = 640;
    size.window.data2 = 480;
    Feed(size);

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_W;
    Feed(key);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 100;
    motion.motion.y = 80;
    Feed(motion);
    SDL_Event synthetic = motion;  // a mouse motion SDL made up from a touch
    // If this event were not ignored, the mouse would end at x 5 instead of 100.
    synthetic.motion.which = SDL_TOUCH_MOUSEID;
    synthetic.motion.x = 5;
    Feed(synthetic);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.touchId = 1;
    finger.tfinger.fingerId = 42;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    Feed(finger);
    world.Step(1.0f / 30);

    EXPECT_EQ(Input::screenWidth(), 640);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    EXPECT_EQ(Input::mousePosition(), engine::Vector2(100, 400));  // y flipped to bottom-left
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, engine::Vector2(320, 360));
    EXPECT_TRUE(Input::touchSupported());

    key.type = SDL_KEYUP;
    Feed(key);
    world.Step(1.0f / 30);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
}

TEST_F(SdlInputTest, AVirtualControllerIsHotPluggedThroughTheControllerApi) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    engine::InputSystem::AttachSdlWindow(nullptr);
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    // Attaching the device makes SDL queue an event for it, and the pad counts only once that
    // event has been pumped.
    Pump();
    ASSERT_EQ(Input::gamepadCount(), 1);

    // This handle is the test's own, used to set the virtual inputs, and has to be closed by the
    // test.
    SDL_Joystick* joystick = SDL_JoystickOpen(index);
    ASSERT_NE(joystick, nullptr);
    // SDL's vertical stick axis grows downwards, so the negative extreme is fully up and must read
    // as +1.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_RIGHTY, -32767);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
    // The values set above take effect in this update, which queues the events that Pump then
    // delivers.
    SDL_JoystickUpdate();
    Pump();
    EXPECT_NEAR(Input::GetGamepadAxis(engine::GamepadAxis::RightY), 1.0f, 1e-4);  // up is +
    EXPECT_TRUE(Input::GetGamepadButtonDown(engine::GamepadButton::South));

    // The pad goes away with the button still held, so the last check shows that unplugging
    // releases it.
    SDL_JoystickClose(joystick);
    SDL_JoystickDetachVirtual(index);
    Pump();
    EXPECT_EQ(Input::gamepadCount(), 0);
    EXPECT_FALSE(Input::GetGamepadButton(engine::GamepadButton::South));
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

TEST_F(SdlInputTest, AWindowGivesItsSizeAndTouchesOfUnknownPadsStillCount) {
    // The hint must precede the video start, when SDL picks its driver; the dummy driver needs no
    // display.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("input", 0, 0, 320, 200, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    engine::InputSystem::AttachSdlWindow(window);
    EXPECT_EQ(Input::screenWidth(), 320);  // at once: services starting now read it
    EXPECT_EQ(Input::screenHeight(), 200);
    EXPECT_FALSE(Input::touchSupported());  // no touch screen here

    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.touchId = 77;  // a device SDL does not list: not known to be a touch pad
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.5f;
    Feed(finger);
    Pump();
    ASSERT_EQ(Input::touchCount(), 1);
    // Finger positions are fractions of the window: 0.25 * 320 = 80, and (1 - 0.5) * 200 = 100
    // from the bottom.
    EXPECT_EQ(Input::GetTouch(0).position, engine::Vector2(80, 100));
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
