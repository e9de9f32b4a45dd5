// The platform's raw input, as the game reads it: keys, mouse, touches, game controllers,
// named axes, screen size and density. Read-only; InputSystem (input_system.h) writes it.
//
// Every value describes the running frame: the frame's events are applied at its start
// (InputSystem::BeginFrame, from World::frameStartEvent), so every component of the frame sees
// the same keys down, the same touches and the same axes. A key pressed and released inside
// one frame reads held (and down) for that frame and up in the next, so no press is lost.
// Positions are pixels with the origin at the bottom-left of the screen, y up.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// Keys by position on a US layout (WASD stay under the left hand on every layout).
enum class KeyCode : int {
    None = 0,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Space,
    Return,
    Escape,
    Backspace,
    Tab,
    LeftControl,
    RightControl,
    LeftShift,
    RightShift,
    LeftAlt,
    RightAlt,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

enum class MouseButton : int { Left = 0, Right = 1, Middle = 2, Count = 3 };

// Numbered as the game's touch records number them.
enum class TouchPhase : int { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

// One finger's record for the frame.
struct Touch {
    int fingerId = -1;  // small and stable while the finger is down: the lowest free number
    TouchPhase phase = TouchPhase::Canceled;
    int tapCount = 0;
    float deltaTime = 0;    // seconds since the previous sample of this finger
    Vector2 position;       // pixels
    Vector2 deltaPosition;  // change since the previous frame, pixels
    Vector2 rawPosition;
};

// The mouse's pointer id: fingers number from 0, so the mouse never meets one.
inline constexpr int kMousePointerId = -1;

// One press of the frame, from the pointer stream (Input::pointers): a finger, or the mouse's
// left button as one more finger. It appears in the frame it goes down (Began) and last shows in
// the frame after it lifts (Ended or Canceled), as a touch does.
struct Pointer {
    int id = kMousePointerId;  // the finger id, or kMousePointerId
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;       // pixels, bottom-left origin
    Vector2 pressPosition;  // where it went down
    Vector2 delta;          // change since the previous frame

    bool isMouse() const { return id == kMousePointerId; }
    bool down() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

// Buttons and axes by position on the pad (SDL's game-controller layout).
enum class GamepadButton : int {
    South,
    East,
    West,
    North,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};
// Sticks -1..1 with y up; triggers 0..1.
enum class GamepadAxis : int { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

const char* KeyCodeName(KeyCode key);

class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    static bool GetMouseButton(MouseButton button);
    static bool GetMouseButtonDown(MouseButton button);
    static bool GetMouseButtonUp(MouseButton button);
    static Vector2 mousePosition();
    static Vector2 mouseDelta();
    static float mouseScroll();

    // True once the device has shown a touch screen.
    static bool touchSupported();
    static int touchCount();
    static const Touch& GetTouch(int index);
    static const std::vector<Touch>& touches();
    // The pointer stream: the mouse (while its left button is down, and in the frame after it
    // comes up) first, then every touch in the order of `touches`. Everything that follows
    // presses reads this list; pointer_router.h says who each press belongs to.
    static const std::vector<Pointer>& pointers();

    // Any connected controller: a button is held when held on any, an axis is the one farthest
    // from rest.
    static int gamepadCount();
    static bool GetGamepadButton(GamepadButton button);
    static bool GetGamepadButtonDown(GamepadButton button);
    static bool GetGamepadButtonUp(GamepadButton button);
    static float GetGamepadAxis(GamepadAxis axis);

    // Named axes set through the input path (the automatic player and tests set them; unknown
    // names read 0).
    static float GetAxis(std::string_view name);

    static int screenWidth();
    static int screenHeight();
    // Pixels per inch as the display reports it; 0 when it reports nothing.
    static float screenDpi();
};

}  // namespace engine
