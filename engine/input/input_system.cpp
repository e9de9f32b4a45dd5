/*
 * Holds the input state in one static State and carries events through it: Submit queues them,
 * then BeginFrame rolls away the last frame's edges, applies the queue in order, rebuilds the
 * pointer list and routes it. The Input getters only read that state, so apart from the screen
 * facts, which Submit applies at once, and Reset, their answers change only when BeginFrame runs.
 * For keys, mouse buttons and touches, a press and its release inside one frame are spread over
 * two, so code that polls once a frame sees both. Nothing here takes a lock, so submitting and
 * reading belong on one thread.
 */
#include "engine/input/input_system.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <map>
#include <vector>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/pointer_router.h"
#include "engine/input/virtual_input.h"

namespace engine {

namespace {

constexpr int kKeyCount = static_cast<int>(KeyCode::Count);
constexpr int kMouseCount = static_cast<int>(MouseButton::Count);
constexpr int kPadButtonCount = static_cast<int>(GamepadButton::Count);
constexpr int kPadAxisCount = static_cast<int>(GamepadAxis::Count);

// Held / pressed / released of a set of buttons, with a release that arrives in the frame of
// its press kept for the next frame.
template <size_t N>
struct Buttons {
    // `held` persists, while `down` and `up` last one frame. With a press and a release both in
    // frame 5, `down`, `held` and `releaseLater` are set, so frame 5 shows the press; the Roll
    // that opens frame 6 clears `held` and sets `up`, so frame 6 shows the release.
    std::bitset<N> held, down, up, releaseLater;

    void Roll() {
        down.reset();
        up.reset();
        // Runs after the old edges are cleared, otherwise the `up` bit set here would be wiped at
        // once.
        for (size_t i = 0; i < N; ++i) {
            if (releaseLater[i]) {
                held[i] = false;
                up[i] = true;
            }
        }
        releaseLater.reset();
    }
    void Set(size_t i, bool pressed) {
        // A negative code converts to a huge size_t and is turned away here too. The GamepadButton
        // event relies on this, as Apply passes its code on unchecked.
        if (i >= N) return;
        if (pressed) {
            // A new press cancels a kept release: press, release, press in one frame leaves the
            // button held with a single down edge.
            releaseLater[i] = false;
            if (!held[i]) {
                held[i] = true;
                down[i] = true;
            }
        } else if (held[i]) {
            if (down[i]) {
                releaseLater[i] = true;
            } else {
                held[i] = false;
                up[i] = true;
            }
        }
    }
    void ReleaseAll() {
        // Goes through Set, so a button pressed in this very frame keeps its down edge and is let
        // go at the next Roll.
        for (size_t i = 0; i < N; ++i) Set(i, false);
    }
};

struct Finger {
    int64_t source = 0;
    Touch touch;
    // Where the touch began. Moves leave it alone, so a pointer can report it beside the current
    // position.
    Vector2 pressPosition;
    bool endLater = false;  // lifted in the frame it began: ends next frame
    // Whether the end is a cancel rather than a lift; remembered for Roll when `endLater` is set.
    bool cancel = false;
};

struct Pad {
    int64_t source = 0;
    Buttons<kPadButtonCount> buttons;
    std::array<float, kPadAxisCount> axes{};
};

struct State {
    Buttons<kKeyCount> keys;
    Buttons<kMouseCount> mouse;
    Vector2 mousePosition;
    Vector2 mouseFramePosition;  // at the start of the frame
    Vector2 mouseDelta;
    Vector2 mousePressPosition;
    float scroll = 0;
    bool touchSupported = false;
    std::vector<Finger> fingers;
    std::vector<Touch> touches;     // the records of `fingers`, rebuilt when they change
    std::vector<Pointer> pointers;  // rebuilt once the frame's events are applied
    int tapSerial = 0;
    std::vector<Pad> pads;
    Buttons<kPadButtonCount> padButtons;  // any pad
    // std::less<> lets GetAxis search with a string_view without building a std::string.
    std::map<std::string, float, std::less<>> axes;
    int width = 0, height = 0;
    float dpi = 0;
    std::vector<InputEvent> queue;
    // Frame number of the last Roll; a BeginFrame that finds the same number does not roll again.
    long long rolledFrame = -1;
    // Makes the first BeginFrame roll whatever the frame number is, even if it equals the initial
    // -1.
    bool rolledOnce = false;
};

State& S() {
    // Built on first use, so an event submitted from another static initialiser still finds a
    // constructed State.
    static State s;
    return s;
}

void RebuildPointers() {
    State& s = S();
    s.pointers.clear();
    constexpr int kLeft = static_cast<int>(MouseButton::Left);
    // The `up` bit keeps the mouse pointer listed for the frame of its release, when `held` is
    // already false, so that its Ended phase is seen.
    if (s.mouse.held[kLeft] || s.mouse.up[kLeft]) {
        // `down` is tested first: a click pressed and released within one frame still has `held`
        // set, so it shows as Began now and as Ended in the next frame. A button that stays held
        // counts as Moved only if the frame's net motion is not zero.
        TouchPhase phase = s.mouse.down[kLeft]               ? TouchPhase::Began
                           : !s.mouse.held[kLeft]            ? TouchPhase::Ended
                           : s.mouseDelta == Vector2::zero() ? TouchPhase::Stationary
                                                             : TouchPhase::Moved;
        s.pointers.push_back(
            {kMousePointerId, phase, s.mousePosition, s.mousePressPosition, s.mouseDelta});
    }
    for (const Finger& f : s.fingers)
        s.pointers.push_back({f.touch.fingerId, f.touch.phase, f.touch.position, f.pressPosition,
                              f.touch.deltaPosition});
}

// Has to follow any change to `fingers`, because Input hands out these copies and not the fingers
// themselves. References obtained earlier from GetTouch do not survive it.
void RebuildTouches() {
    State& s = S();
    s.touches.clear();
    for (const Finger& f : s.fingers) s.touches.push_back(f.touch);
}

// With ids 0 and 2 in the list the result is 1. A finger that ended this frame still occupies its
// id until Roll drops it, so two records in one frame cannot share an id.
int LowestFreeFingerId() {
    State& s = S();
    for (int id = 0;; ++id) {
        bool used = std::any_of(s.fingers.begin(), s.fingers.end(),
                                [&](const Finger& f) { return f.touch.fingerId == id; });
        if (!used) return id;
    }
}

// Passes over fingers that are Ended or Canceled though still listed, so a source can lift and
// press again within a frame: the old record stays Ended with id 0 and the new one gets another
// id. The returned pointer is good only until `fingers` gains or loses an element.
Finger* FindFinger(int64_t source) {
    for (Finger& f : S().fingers)
        if (f.source == source && f.touch.phase != TouchPhase::Ended &&
            f.touch.phase != TouchPhase::Canceled)
            return &f;
    return nullptr;
}

Pad* FindPad(int64_t source) {
    for (Pad& p : S().pads)
        if (p.source == source) return &p;
    return nullptr;
}

// Merges the pads by their held bits and lets Set turn real changes into edges. If two pads hold
// the same button and one lets go, the merged button stays held and has no up edge.
void RecomputePadButtons() {
    State& s = S();
    for (int b = 0; b < kPadButtonCount; ++b) {
        bool held = false;
        for (const Pad& p : s.pads) held = held || p.buttons.held[b];
        s.padButtons.Set(b, held);
    }
}

void Roll(float dt) {
    State& s = S();
    s.keys.Roll();
    s.mouse.Roll();
    s.padButtons.Roll();
    for (Pad& p : s.pads) p.buttons.Roll();
    s.mouseDelta = Vector2::zero();
    s.mouseFramePosition = s.mousePosition;
    s.scroll = 0;
    // Has to come before the loop below: that loop gives kept ends their final phase, and erasing
    // afterwards would drop those fingers before a reader saw them end.
    std::erase_if(s.fingers, [](const Finger& f) {
        return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
    });
    for (Finger& f : s.fingers) {
        f.touch.deltaPosition = Vector2::zero();
        f.touch.deltaTime = dt;
        // A kept end surfaces now, one frame after Began. The other fingers fall back to
        // Stationary until a move from this frame's queue marks them Moved.
        if (f.endLater)
            f.touch.phase = f.cancel ? TouchPhase::Canceled : TouchPhase::Ended;
        else
            f.touch.phase = TouchPhase::Stationary;
        f.endLater = false;
    }
    RebuildTouches();
}

void Apply(const InputEvent& e) {
    State& s = S();
    using T = InputEvent::Type;
    switch (e.type) {
        case T::Key:
            // Code 0 is the None key and is ignored.
            if (e.code > 0 && e.code < kKeyCount) s.keys.Set(e.code, e.down);
            break;
        case T::MouseMove:
            s.mousePosition = e.position;
            // Measured from the start of the frame, not from the last event: starting at x 10,
            // moves to 15 and then 12 give a delta of 2, not -3.
            s.mouseDelta = s.mousePosition - s.mouseFramePosition;
            break;
        case T::MouseButton:
            // Checked here because `held[e.code]` below indexes the bitset without a bounds check.
            if (e.code < 0 || e.code >= kMouseCount) break;
            // Has to run before Set, which marks the button held. A repeated down during a hold
            // leaves the press position where it was.
            if (e.code == static_cast<int>(MouseButton::Left) && e.down && !s.mouse.held[e.code])
                s.mousePressPosition = s.mousePosition;
            s.mouse.Set(e.code, e.down);
            break;
        case T::MouseScroll: s.scroll += e.value; break;
        case T::TouchDown: {
            if (FindFinger(e.source)) break;  // a repeated down of a finger already down
            Finger f;
            f.source = e.source;
            f.touch.fingerId = LowestFreeFingerId();
            f.touch.phase = TouchPhase::Began;
            f.touch.tapCount = 1;
            f.touch.position = f.touch.rawPosition = f.pressPosition = e.position;
            s.fingers.push_back(f);
            // A touch proves that touches are supported, even if no TouchSupport event said so.
            s.touchSupported = true;
            RebuildTouches();
            break;
        }
        case T::TouchMove:
        case T::TouchUp:
        case T::TouchCancel: {
            Finger* f = FindFinger(e.source);
            // Once a finger has a kept end, later events of its source in that frame must not
            // alter it.
            if (!f || f->endLater) break;
            // A cancel carries no position of its own, so the finger stays where it was last seen.
            // A lift does carry one, and any remaining distance is added before the finger ends.
            if (e.type != T::TouchCancel && !(f->touch.position == e.position)) {
                // Adds up all moves since Roll: going from x 10 to 14 and then to 20 in one frame
                // gives a delta of 10.
                f->touch.deltaPosition += e.position - f->touch.position;
                f->touch.position = f->touch.rawPosition = e.position;
                // A finger that moves in the frame it began stays Began, since PointerRouter picks
                // an owner only on that phase.
                if (f->touch.phase != TouchPhase::Began) f->touch.phase = TouchPhase::Moved;
            }
            if (e.type != T::TouchMove) {
                f->cancel = e.type == T::TouchCancel;
                // Overwriting Began here would hide the touch's start from readers, so the end
                // waits for the next Roll.
                if (f->touch.phase == TouchPhase::Began)
                    f->endLater = true;
                else
                    f->touch.phase = f->cancel ? TouchPhase::Canceled : TouchPhase::Ended;
            }
            RebuildTouches();
            break;
        }
        case T::Axis: s.axes[e.name] = e.value; break;
        case T::GamepadAdded:
            // Adding a source that is already present changes nothing, so the pad keeps its
            // buttons and axes.
            if (!FindPad(e.source)) s.pads.push_back(Pad{e.source, {}, {}});
            break;
        case T::GamepadRemoved:
            std::erase_if(s.pads, [&](const Pad& p) { return p.source == e.source; });
            // Lets go of merged buttons that only the removed pad was holding.
            RecomputePadButtons();
            break;
        case T::GamepadButton:
            if (Pad* p = FindPad(e.source)) {
                p->buttons.Set(e.code, e.down);
                RecomputePadButtons();
            }
            break;
        case T::GamepadAxis:
            if (Pad* p = FindPad(e.source); p && e.code >= 0 && e.code < kPadAxisCount)
                p->axes[e.code] = std::clamp(e.value, -1.0f, 1.0f);
            break;
        case T::ScreenSize:
            // A negative size is stored as 0.
            s.width = std::max(0, static_cast<int>(e.position.x));
            s.height = std::max(0, static_cast<int>(e.position.y));
            break;
        // NaN, infinity, zero and negative densities are all stored as 0.
        case T::ScreenDpi: s.dpi = std::isfinite(e.value) && e.value > 0 ? e.value : 0; break;
        case T::TouchSupport: s.touchSupported = e.down; break;
        case T::FocusLost:
            s.keys.ReleaseAll();
            s.mouse.ReleaseAll();
            for (Pad& p : s.pads) p.buttons.ReleaseAll();
            RecomputePadButtons();
            for (Finger& f : s.fingers) {
                // A finger that began this frame still shows Began and turns Canceled at the next
                // Roll, even if a plain lift was already waiting. One that is already Ended stays
                // Ended.
                if (f.touch.phase == TouchPhase::Began) {
                    f.endLater = f.cancel = true;
                } else if (f.touch.phase != TouchPhase::Ended) {
                    f.touch.phase = TouchPhase::Canceled;
                }
            }
            RebuildTouches();
            break;
    }
}

}  // namespace

// ---- events --------------------------------------------------------------------------------

InputEvent InputEvent::Key(KeyCode key, bool down) {
    InputEvent e;
    e.type = Type::Key;
    e.code = static_cast<int>(key);
    e.down = down;
    return e;
}
InputEvent InputEvent::MouseMove(Vector2 position) {
    InputEvent e;
    e.type = Type::MouseMove;
    e.position = position;
    return e;
}
InputEvent InputEvent::Mouse(MouseButton button, bool down) {
    InputEvent e;
    e.type = Type::MouseButton;
    e.code = static_cast<int>(button);
    e.down = down;
    return e;
}
InputEvent InputEvent::Scroll(float amount) {
    InputEvent e;
    e.type = Type::MouseScroll;
    e.value = amount;
    return e;
}
namespace {
InputEvent TouchEvent(InputEvent::Type type, int64_t source, Vector2 position) {
    InputEvent e;
    e.type = type;
    e.source = source;
    e.position = position;
    return e;
}
}  // namespace
InputEvent InputEvent::TouchDown(int64_t source, Vector2 position) {
    return TouchEvent(Type::TouchDown, source, position);
}
InputEvent InputEvent::TouchMove(int64_t source, Vector2 position) {
    return TouchEvent(Type::TouchMove, source, position);
}
InputEvent InputEvent::TouchUp(int64_t source, Vector2 position) {
    return TouchEvent(Type::TouchUp, source, position);
}
InputEvent InputEvent::TouchCancel(int64_t source) {
    return TouchEvent(Type::TouchCancel, source, {});
}
InputEvent InputEvent::Axis(std::string name, float value) {
    InputEvent e;
    e.type = Type::Axis;
    e.name = std::move(name);
    e.value = value;
    return e;
}
InputEvent InputEvent::GamepadAdded(int64_t source) {
    InputEvent e;
    e.type = Type::GamepadAdded;
    e.source = source;
    return e;
}
InputEvent InputEvent::GamepadRemoved(int64_t source) {
    InputEvent e;
    e.type = Type::GamepadRemoved;
    e.source = source;
    return e;
}
InputEvent InputEvent::Gamepad(int64_t source, GamepadButton button, bool down) {
    InputEvent e;
    e.type = Type::GamepadButton;
    e.source = source;
    e.code = static_cast<int>(button);
    e.down = down;
    return e;
}
InputEvent InputEvent::Gamepad(int64_t source, GamepadAxis axis, float value) {
    InputEvent e;
    e.type = Type::GamepadAxis;
    e.source = source;
    e.code = static_cast<int>(axis);
    e.value = value;
    return e;
}
InputEvent InputEvent::ScreenSize(int width, int height) {
    InputEvent e;
    e.type = Type::ScreenSize;
    // The size travels in the float position and Apply casts it back to int; whole numbers up to
    // 16777216 come through unchanged.
    e.position = Vector2(static_cast<float>(width), static_cast<float>(height));
    return e;
}
InputEvent InputEvent::ScreenDpi(float dpi) {
    InputEvent e;
    e.type = Type::ScreenDpi;
    e.value = dpi;
    return e;
}
InputEvent InputEvent::TouchSupport(bool supported) {
    InputEvent e;
    e.type = Type::TouchSupport;
    e.down = supported;
    return e;
}
InputEvent InputEvent::FocusLost() {
    InputEvent e;
    e.type = Type::FocusLost;
    return e;
}

// ---- the writer ----------------------------------------------------------------------------

void InputSystem::Submit(InputEvent event) {
    using T = InputEvent::Type;
    // Screen facts have no frame edges; services that start before the first frame read them.
    if (event.type == T::ScreenSize || event.type == T::ScreenDpi || event.type == T::TouchSupport)
        Apply(event);
    else
        S().queue.push_back(std::move(event));
}

void InputSystem::BeginFrame() {
    State& s = S();
    long long frame = Time::frameCount();
    // False on a second call within the same frame. Rolling again would wipe the edges that the
    // first call set.
    bool newFrame = !s.rolledOnce || frame != s.rolledFrame;
    if (newFrame) {
        Roll(Time::unscaledDeltaTime());
        s.rolledFrame = frame;
        s.rolledOnce = true;
    }
    // Applying may submit nothing, but take the queue first so a subscriber can.
    std::vector<InputEvent> queue;
    // Events submitted while this call runs, for example by a callback inside Route, land in the
    // emptied queue and wait for the next BeginFrame.
    queue.swap(s.queue);
    for (const InputEvent& e : queue) Apply(e);
    // Rebuilt after the last event, so each pointer shows the frame's net result, and before
    // Route, which reads the list through Input::pointers().
    RebuildPointers();
    // Also on a second call: a press applied then is still a press.
    PointerRouter::Route();
    if (newFrame) VirtualInput::BeginFrame();
}

void InputSystem::AttachTo(World& world) {
    // A BeginFrame called elsewhere in the same frame does no harm to the edges, since only the
    // first call of a frame rolls.
    world.frameStartEvent.Subscribe([] { BeginFrame(); });
}

void InputSystem::Reset() {
    // Also discards events still in the queue and clears `rolledOnce`, so the next BeginFrame
    // rolls even within the same frame.
    S() = State{};
    PointerRouter::Reset();
    VirtualInput::Reset();
}

// ---- the reader ----------------------------------------------------------------------------

namespace {
// Excludes None, which therefore reads as not held. The range test matters because the getters
// index a bitset, which does not check bounds.
bool KeyOk(KeyCode k) { return static_cast<int>(k) > 0 && static_cast<int>(k) < kKeyCount; }
bool MouseOk(MouseButton b) {
    return static_cast<int>(b) >= 0 && static_cast<int>(b) < kMouseCount;
}
bool PadOk(GamepadButton b) {
    return static_cast<int>(b) >= 0 && static_cast<int>(b) < kPadButtonCount;
}
}  // namespace

bool Input::GetKey(KeyCode key) { return KeyOk(key) && S().keys.held[static_cast<int>(key)]; }
bool Input::GetKeyDown(KeyCode key) { return KeyOk(key) && S().keys.down[static_cast<int>(key)]; }
bool Input::GetKeyUp(KeyCode key) { return KeyOk(key) && S().keys.up[static_cast<int>(key)]; }

bool Input::GetMouseButton(MouseButton b) {
    return MouseOk(b) && S().mouse.held[static_cast<int>(b)];
}
bool Input::GetMouseButtonDown(MouseButton b) {
    return MouseOk(b) && S().mouse.down[static_cast<int>(b)];
}
bool Input::GetMouseButtonUp(MouseButton b) {
    return MouseOk(b) && S().mouse.up[static_cast<int>(b)];
}
Vector2 Input::mousePosition() { return S().mousePosition; }
Vector2 Input::mouseDelta() { return S().mouseDelta; }
float Input::mouseScroll() { return S().scroll; }

bool Input::touchSupported() { return S().touchSupported; }
int Input::touchCount() { return static_cast<int>(S().touches.size()); }
const Touch& Input::GetTouch(int index) {
    // Returned for an index out of range, so the caller gets a valid reference to a default Touch.
    // It is static because the reference outlives the call.
    static const Touch none;
    const auto& t = S().touches;
    return index >= 0 && index < static_cast<int>(t.size()) ? t[index] : none;
}
const std::vector<Touch>& Input::touches() { return S().touches; }
const std::vector<Pointer>& Input::pointers() { return S().pointers; }

int Input::gamepadCount() { return static_cast<int>(S().pads.size()); }
bool Input::GetGamepadButton(GamepadButton b) {
    return PadOk(b) && S().padButtons.held[static_cast<int>(b)];
}
bool Input::GetGamepadButtonDown(GamepadButton b) {
    return PadOk(b) && S().padButtons.down[static_cast<int>(b)];
}
bool Input::GetGamepadButtonUp(GamepadButton b) {
    return PadOk(b) && S().padButtons.up[static_cast<int>(b)];
}
float Input::GetGamepadAxis(GamepadAxis axis) {
    int a = static_cast<int>(axis);
    if (a < 0 || a >= kPadAxisCount) return 0;
    // The pad pushed furthest wins with its sign kept: -0.8 and 0.5 give -0.8. On a tie such as
    // 0.5 and -0.5 the pad added first wins, and without pads the result is 0.
    float best = 0;
    for (const Pad& p : S().pads)
        if (std::fabs(p.axes[a]) > std::fabs(best)) best = p.axes[a];
    return best;
}

float Input::GetAxis(std::string_view name) {
    const auto& axes = S().axes;
    auto it = axes.find(name);
    // An axis that was never set reads as 0; one that was set keeps its last value until the next
    // Axis event or Reset.
    return it == axes.end() ? 0.0f : it->second;
}

int Input::screenWidth() { return S().width; }
int Input::screenHeight() { return S().height; }
float Input::screenDpi() { return S().dpi; }

const char* KeyCodeName(KeyCode key) {
    static const char* const kNames[] = {"None",      "A",          "B",           "C",
                                         "D",         "E",          "F",           "G",
                                         "H",         "I",          "J",           "K",
                                         "L",         "M",          "N",           "O",
                                         "P",         "Q",          "R",           "S",
                                         "T",         "U",          "V",           "W",
                                         "X",         "Y",          "Z",           "Alpha0",
                                         "Alpha1",    "Alpha2",     "Alpha3",      "Alpha4",
                                         "Alpha5",    "Alpha6",     "Alpha7",      "Alpha8",
                                         "Alpha9",    "Space",      "Return",      "Escape",
                                         "Backspace", "Tab",        "LeftControl", "RightControl",
                                         "LeftShift", "RightShift", "LeftAlt",     "RightAlt",
                                         "UpArrow",   "DownArrow",  "LeftArrow",   "RightArrow",
                                         "F1",        "F2",         "F3",          "F4",
                                         "F5",        "F6",         "F7",          "F8",
                                         "F9",        "F10",        "F11",         "F12"};
    // Fails the build when a key is added without a name. Only the number is compared, so the
    // names must be kept in the order of the enum by hand.
    static_assert(std::size(kNames) == kKeyCount);
    int k = static_cast<int>(key);
    return k >= 0 && k < kKeyCount ? kNames[k] : "None";
}

}  // namespace engine
