// SDL2 events → InputEvents. Only this file knows SDL's input types.
#include <SDL.h>

#include <map>

#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/system/vibration.h"

namespace engine {

namespace {

// Open controllers, keyed by SDL instance id. The map owns the handles: OpenController adds an
// entry only after a successful open, and CloseController and DetachSdl close each handle as they
// drop its entry. Axis and button events from an id that is not in here are ignored.
std::map<SDL_JoystickID, SDL_GameController*>& Controllers() {
    static std::map<SDL_JoystickID, SDL_GameController*> c;
    return c;
}

// Window size that FromWindow and the finger events convert with, set by AttachSdlWindow and by
// size changes. At a height of 1080 a mouse y of 100 becomes 980, and a finger at 0.25 from the
// top becomes 810. While both are still 0, every finger lands on (0, 0).
int g_width = 0, g_height = 0;

KeyCode FromScancode(SDL_Scancode sc) {
    // The three range mappings need the KeyCode letters, digits and function keys to be
    // consecutive and in SDL's order: SDL_SCANCODE_D is A + 3 and so becomes KeyCode::A + 3.
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sc - SDL_SCANCODE_A));
    // SDL places 0 after 9, so the digit range starts at 1 and 0 has its own case below.
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (sc - SDL_SCANCODE_1));
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sc - SDL_SCANCODE_F1));
    switch (sc) {
        case SDL_SCANCODE_0: return KeyCode::Alpha0;
        case SDL_SCANCODE_SPACE: return KeyCode::Space;
        case SDL_SCANCODE_RETURN: return KeyCode::Return;
        case SDL_SCANCODE_ESCAPE: return KeyCode::Escape;
        case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
        case SDL_SCANCODE_TAB: return KeyCode::Tab;
        case SDL_SCANCODE_LCTRL: return KeyCode::LeftControl;
        case SDL_SCANCODE_RCTRL: return KeyCode::RightControl;
        case SDL_SCANCODE_LSHIFT: return KeyCode::LeftShift;
        case SDL_SCANCODE_RSHIFT: return KeyCode::RightShift;
        case SDL_SCANCODE_LALT: return KeyCode::LeftAlt;
        case SDL_SCANCODE_RALT: return KeyCode::RightAlt;
        case SDL_SCANCODE_UP: return KeyCode::UpArrow;
        case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
        case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
        case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
        // None makes HandleSdlEvent drop the key.
        default: return KeyCode::None;
    }
}

// On false `out` is left unwritten, so callers must test the result before they read it.
bool FromSdlButton(Uint8 b, MouseButton& out) {
    switch (b) {
        case SDL_BUTTON_LEFT: out = MouseButton::Left; return true;
        case SDL_BUTTON_RIGHT: out = MouseButton::Right; return true;
        case SDL_BUTTON_MIDDLE: out = MouseButton::Middle; return true;
        default: return false;
    }
}

// Maps by place on the pad rather than by letter: A is the bottom button (South), X the left one
// (West). As with the mouse buttons, false leaves `out` unwritten.
bool FromSdlPadButton(Uint8 b, GamepadButton& out) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A: out = GamepadButton::South; return true;
        case SDL_CONTROLLER_BUTTON_B: out = GamepadButton::East; return true;
        case SDL_CONTROLLER_BUTTON_X: out = GamepadButton::West; return true;
        case SDL_CONTROLLER_BUTTON_Y: out = GamepadButton::North; return true;
        case SDL_CONTROLLER_BUTTON_BACK: out = GamepadButton::Back; return true;
        case SDL_CONTROLLER_BUTTON_GUIDE: out = GamepadButton::Guide; return true;
        case SDL_CONTROLLER_BUTTON_START: out = GamepadButton::Start; return true;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: out = GamepadButton::LeftStick; return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: out = GamepadButton::RightStick; return true;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: out = GamepadButton::LeftShoulder; return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: out = GamepadButton::RightShoulder; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: out = GamepadButton::DpadUp; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: out = GamepadButton::DpadDown; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: out = GamepadButton::DpadLeft; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: out = GamepadButton::DpadRight; return true;
        default: return false;
    }
}

void SubmitPadAxis(SDL_JoystickID id, Uint8 axis, Sint16 raw) {
    // Raw values run from -32768 to 32767, so full right gives exactly 1 and full left a hair
    // beyond -1. Triggers rest at 0 and do not go negative.
    float v = raw / 32767.0f;
    GamepadAxis a;
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: a = GamepadAxis::LeftX; break;
        case SDL_CONTROLLER_AXIS_LEFTY:
            a = GamepadAxis::LeftY;
            v = -v;
            break;  // SDL's y is down
        case SDL_CONTROLLER_AXIS_RIGHTX: a = GamepadAxis::RightX; break;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            a = GamepadAxis::RightY;
            v = -v;
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: a = GamepadAxis::LeftTrigger; break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: a = GamepadAxis::RightTrigger; break;
        // An axis without a counterpart must leave here, because `a` has no value to submit.
        default: return;
    }
    InputSystem::Submit(InputEvent::Gamepad(id, a, v));
}

// Takes a device index, which SDL may reassign as devices come and go, and turns it into the
// instance id that later events carry.
void OpenController(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A negative id means the index no longer names a device. The count check lets the start-up
    // scan and the added event both report one controller while it is opened and announced once.
    if (id < 0 || Controllers().count(id)) return;
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        Log::Warning(std::string("Game controller could not be opened: ") + SDL_GetError());
        return;
    }
    // Stored before it is announced; from here on the axis and button events of this id are let
    // through.
    Controllers()[id] = pad;
    InputSystem::Submit(InputEvent::GamepadAdded(id));
    Log::Info(std::string("Game controller connected: ") + SDL_GameControllerName(pad));
}

// Takes an instance id, not a device index. A joystick that was never opened as a controller is
// not in the map and is ignored, so no removal is submitted without an earlier addition.
void CloseController(SDL_JoystickID id) {
    auto it = Controllers().find(id);
    if (it == Controllers().end()) return;
    SDL_GameControllerClose(it->second);
    Controllers().erase(it);
    InputSystem::Submit(InputEvent::GamepadRemoved(id));
    Log::Info("Game controller disconnected");
}

bool IsTouchPad(SDL_TouchID id) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;  // SDL knows its touch devices only then
    SDL_TouchDeviceType type = SDL_GetTouchDeviceType(id);
    return type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}

// SDL's y grows downwards; ours grows upwards from the bottom edge.
Vector2 FromWindow(float x, float y) { return Vector2(x, static_cast<float>(g_height) - y); }

}  // namespace

// Turns one SDL event into zero or more InputEvents, submitted in the order they must be applied.
// Null and event types not listed are ignored.
void InputSystem::HandleSdlEvent(const void* sdlEvent) {
    if (!sdlEvent) return;
    const SDL_Event& e = *static_cast<const SDL_Event*>(sdlEvent);
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // SDL sends further key-down events while a key is held; only the first one counts as
            // a press.
            if (e.key.repeat) break;
            // Scancodes name the key's position, not its printed letter, so a binding stays in the
            // same place on every keyboard layout.
            KeyCode k = FromScancode(e.key.keysym.scancode);
            if (k != KeyCode::None) Submit(InputEvent::Key(k, e.type == SDL_KEYDOWN));
            break;
        }
        case SDL_MOUSEMOTION:
            // This id marks mouse events that SDL made from a touch. The finger arrives through
            // its own events, so letting these pass would count it twice.
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            Submit(InputEvent::MouseMove(
                FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            MouseButton b;
            if (!FromSdlButton(e.button.button, b)) break;
            // The position goes first so that the press is applied where the click happened, even
            // when no motion event came before it.
            Submit(InputEvent::MouseMove(
                FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y))));
            Submit(InputEvent::Mouse(b, e.type == SDL_MOUSEBUTTONDOWN));
            break;
        }
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            // preciseY keeps the fractions of a step that smooth wheels and touch pads report.
            Submit(InputEvent::Scroll(e.wheel.preciseY));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Touch pads are not screens: their fingers stay the mouse's business.
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || IsTouchPad(e.tfinger.touchId)) break;
            // Touch coordinates are 0..1 over the window.
            Vector2 p(e.tfinger.x * static_cast<float>(g_width),
                      (1.0f - e.tfinger.y) * static_cast<float>(g_height));
            // The finger id stays the same from down to up, which ties the three kinds of touch
            // event together.
            int64_t source = static_cast<int64_t>(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) {
                // A real touch proves that touch works, even if AttachSdlWindow found no touch
                // screen when it looked.
                Submit(InputEvent::TouchSupport(true));
                Submit(InputEvent::TouchDown(source, p));
            } else if (e.type == SDL_FINGERMOTION) {
                Submit(InputEvent::TouchMove(source, p));
            } else {
                Submit(InputEvent::TouchUp(source, p));
            }
            break;
        }
        // SDL fills `which` differently in these two events: a device index when added, an
        // instance id when removed.
        case SDL_CONTROLLERDEVICEADDED: OpenController(e.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: CloseController(e.cdevice.which); break;
        case SDL_CONTROLLERAXISMOTION:
            if (Controllers().count(e.caxis.which))
                SubmitPadAxis(e.caxis.which, e.caxis.axis, e.caxis.value);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            GamepadButton b;
            // The order of the two tests matters little, but both must hold before `b` is read,
            // since an unmapped button leaves it unset.
            if (Controllers().count(e.cbutton.which) && FromSdlPadButton(e.cbutton.button, b))
                Submit(InputEvent::Gamepad(e.cbutton.which, b, e.type == SDL_CONTROLLERBUTTONDOWN));
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                // Stored at once, so pointer events later in the queue are converted with the new
                // size.
                g_width = e.window.data1;
                g_height = e.window.data2;
                Submit(InputEvent::ScreenSize(g_width, g_height));
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                Submit(InputEvent::FocusLost());
            }
            break;
        default: break;
    }
}

// Brings the input system up to date with what already exists: window size, density, touch screens
// and controllers. A null window skips only the size and density.
void InputSystem::AttachSdlWindow(void* sdlWindow) {
    // The subsystem is started only if it is not running yet. A failure is logged and the rest of
    // the set-up goes on without controllers.
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Warning(std::string("Game controllers are not available: ") + SDL_GetError());
    // Touches are ours to simulate from the mouse; SDL must not make up either from the other.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    auto* window = static_cast<SDL_Window*>(sdlWindow);
    if (window) {
        SDL_GetWindowSize(window, &g_width, &g_height);
        Submit(InputEvent::ScreenSize(g_width, g_height));
        int display = SDL_GetWindowDisplayIndex(window);
        float ddpi = 0;
        // No density is submitted when the display or its DPI cannot be found.
        if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0)
            Submit(InputEvent::ScreenDpi(ddpi));
    }
    bool touchScreen = false;
    // Devices are counted only once video is running, as in IsTouchPad. One direct device is
    // enough; touch pads are indirect and do not count.
    for (int i = 0; SDL_WasInit(SDL_INIT_VIDEO) && i < SDL_GetNumTouchDevices(); ++i)
        touchScreen =
            touchScreen || SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT;
    Submit(InputEvent::TouchSupport(touchScreen));
    // Controllers already plugged in arrive as added events; opening twice is refused anyway.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) OpenController(i);
    // Pads without motors refuse the rumble; that is the "nothing" of such a device.
    Vibration::SetBackend([](int durationMs) {
        // 0xC000 of 0xFFFF is about three quarters strength, on both motors. The controllers are
        // looked up at each call, so pads added or removed later are handled.
        for (auto& [id, pad] : Controllers())
            SDL_GameControllerRumble(pad, 0xC000, 0xC000, static_cast<Uint32>(durationMs));
    });
}

// The vibration backend goes first, because it walks the same map and must not reach a handle that
// has been closed.
void InputSystem::DetachSdl() {
    Vibration::SetBackend(nullptr);
    for (auto& [id, pad] : Controllers()) {
        SDL_GameControllerClose(pad);
        Submit(InputEvent::GamepadRemoved(id));
    }
    // Cleared after the loop, since erasing inside it would invalidate the iteration.
    Controllers().clear();
}

}  // namespace engine
