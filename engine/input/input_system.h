// The one writer of the raw input state that Input (input.h) reads.
//
// Everything that changes input is an InputEvent submitted here: the window's SDL events
// (HandleSdlEvent translates them) and the headless driver's injected touches, keys and axes
// go the same way. The screen's size, density and touch support apply at once (services that
// start before the first frame read them); every other event waits in a queue; BeginFrame, once at
// the start of every frame, first ends the previous frame (clears this-frame edges, applies
// releases that came in the same frame as their press, drops ended touches) and then applies the
// queue in order and routes the frame's presses (pointer_router.h), before the named virtual
// inputs are taken: on-screen controls that follow the pointers write their axes in time to be
// read in the same frame. Calling BeginFrame twice in one frame only applies (and routes) what was
// queued since: the window may pump its events before or after the world's frame-start hook
// without losing a frame edge.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/input/input.h"

namespace engine {

class World;

struct InputEvent {
    enum class Type {
        Key,             // code: KeyCode, down
        MouseMove,       // position (pixels, bottom-left origin)
        MouseButton,     // code: MouseButton, down
        MouseScroll,     // value
        TouchDown,       // source: the device's finger id, position
        TouchMove,       // source, position
        TouchUp,         // source, position
        TouchCancel,     // source
        Axis,            // name, value
        GamepadAdded,    // source: the controller's instance id
        GamepadRemoved,  // source
        GamepadButton,   // source, code: GamepadButton, down
        GamepadAxis,     // source, code: GamepadAxis, value
        ScreenSize,      // position: (width, height)
        ScreenDpi,       // value
        TouchSupport,    // down: the device has a touch screen
        FocusLost,       // everything held is released, touches are cancelled
    };
    Type type = Type::Key;
    int code = 0;
    bool down = false;
    int64_t source = 0;
    Vector2 position;
    float value = 0;
    std::string name;

    static InputEvent Key(KeyCode key, bool down);
    static InputEvent MouseMove(Vector2 position);
    static InputEvent Mouse(MouseButton button, bool down);
    static InputEvent Scroll(float amount);
    static InputEvent TouchDown(int64_t source, Vector2 position);
    static InputEvent TouchMove(int64_t source, Vector2 position);
    static InputEvent TouchUp(int64_t source, Vector2 position);
    static InputEvent TouchCancel(int64_t source);
    static InputEvent Axis(std::string name, float value);
    static InputEvent GamepadAdded(int64_t source);
    static InputEvent GamepadRemoved(int64_t source);
    static InputEvent Gamepad(int64_t source, GamepadButton button, bool down);
    static InputEvent Gamepad(int64_t source, GamepadAxis axis, float value);
    static InputEvent ScreenSize(int width, int height);
    static InputEvent ScreenDpi(float dpi);
    static InputEvent TouchSupport(bool supported);
    static InputEvent FocusLost();
};

class InputSystem {
public:
    static void Submit(InputEvent event);
    // See the file comment; uses the current world's frame count and unscaled frame time.
    static void BeginFrame();
    // Subscribes BeginFrame to the world's frame start (headless runs and tests; the window
    // may call BeginFrame itself after pumping its events).
    static void AttachTo(World& world);
    // Back to nothing held, no touches, no controllers, 0×0 screen (tests).
    static void Reset();

    // ---- SDL (sdl_input.cpp)
    // `sdlEvent` points at an SDL_Event. Mouse events that SDL made up from touches, and
    // touches it made up from the mouse, are ignored: the game simulates touches itself.
    static void HandleSdlEvent(const void* sdlEvent);
    // After the window is created (`sdlWindow` is its SDL_Window*): opens the game-controller
    // subsystem (controllers then arrive as added events, also those already plugged in) and
    // submits the window's size, the display's density and whether a touch screen exists.
    static void AttachSdlWindow(void* sdlWindow);
    // Closes every opened controller (before SDL_Quit).
    static void DetachSdl();
};

}  // namespace engine
