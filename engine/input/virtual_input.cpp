/*
 * Keeps a table from names to the registered axes and buttons, and turns what controls write into
 * one state per name and frame. Controls write to their own objects at any time; BeginFrame folds
 * those into the name's entry, and the getters read only that entry. The table holds plain
 * pointers, so an object must leave it before it dies, which the destructors see to.
 */
#include "engine/input/virtual_input.h"

#include <algorithm>
#include <map>
#include <vector>

namespace engine {

namespace {

struct Name {
    std::vector<VirtualAxis*> axes;
    std::vector<VirtualButton*> buttons;
    // `held` carries over from the previous frame, and BeginFrame compares against it to find
    // presses and releases.
    bool held = false, down = false, up = false;
    float axis = 0;  // taken at the start of the frame
};

struct Registry {
    // std::less<> lets Find look up a string_view without building a string.
    std::map<std::string, Name, std::less<>> names;
};

Registry& R() {
    static Registry r;
    return r;
}

Event<>& Update() {
    static Event<> e;
    return e;
}

const Name* Find(std::string_view name) {
    auto& names = R().names;
    auto it = names.find(name);
    return it == names.end() ? nullptr : &it->second;
}

template <class T>
bool HasPrimary(const std::vector<T*>& list) {
    return std::any_of(list.begin(), list.end(), [](const T* o) { return !o->fallback(); });
}

}  // namespace

VirtualAxis::~VirtualAxis() { VirtualInput::Unregister(*this); }
VirtualButton::~VirtualButton() { VirtualInput::Unregister(*this); }

void VirtualInput::Register(VirtualAxis& axis) {
    if (axis._registered) return;
    R().names[axis.name()].axes.push_back(&axis);
    axis._registered = true;
}

void VirtualInput::Unregister(VirtualAxis& axis) {
    if (!axis._registered) return;
    auto& names = R().names;
    // The entry stays even when its lists become empty, so a button removed while held still
    // reports its release in the next BeginFrame.
    if (auto it = names.find(axis.name()); it != names.end()) std::erase(it->second.axes, &axis);
    axis._registered = false;
}

void VirtualInput::Register(VirtualButton& button) {
    if (button._registered) return;
    R().names[button.name()].buttons.push_back(&button);
    button._registered = true;
}

void VirtualInput::Unregister(VirtualButton& button) {
    if (!button._registered) return;
    auto& names = R().names;
    if (auto it = names.find(button.name()); it != names.end())
        std::erase(it->second.buttons, &button);
    button._registered = false;
}

bool VirtualInput::AxisExists(std::string_view name) {
    const Name* n = Find(name);
    return n && HasPrimary(n->axes);
}

bool VirtualInput::ButtonExists(std::string_view name) {
    const Name* n = Find(name);
    return n && HasPrimary(n->buttons);
}

namespace {
float CurrentAxis(const Name& n) {
    if (!HasPrimary(n.axes)) return 0;
    // Values are not added up: the first ordinary axis that is not 0 wins, in order of
    // registration, and fallbacks are tried only when all of those are 0.
    for (const VirtualAxis* a : n.axes)
        if (!a->fallback() && a->value() != 0) return a->value();
    for (const VirtualAxis* a : n.axes)
        if (a->fallback() && a->value() != 0) return a->value();
    return 0;
}
}  // namespace

float VirtualInput::GetAxisRaw(std::string_view name) {
    const Name* n = Find(name);
    return n ? n->axis : 0.0f;
}

bool VirtualInput::GetButton(std::string_view name) {
    const Name* n = Find(name);
    return n && n->held;
}
bool VirtualInput::GetButtonDown(std::string_view name) {
    const Name* n = Find(name);
    return n && n->down;
}
bool VirtualInput::GetButtonUp(std::string_view name) {
    const Name* n = Find(name);
    return n && n->up;
}

Event<>& VirtualInput::updateEvent() { return Update(); }

void VirtualInput::BeginFrame() {
    for (auto& [key, n] : R().names) {
        n.axis = CurrentAxis(n);
        bool primary = HasPrimary(n.buttons);
        bool held = false, pressedSince = false;
        for (VirtualButton* b : n.buttons) {
            if (b->fallback() && !primary) {
                // Cleared even though it is ignored, or an old press would fire once an ordinary
                // button registers.
                b->_pressedSinceFrameStart = false;
                continue;
            }
            held = held || b->pressed();
            pressedSince = pressedSince || b->_pressedSinceFrameStart;
            b->_pressedSinceFrameStart = false;
        }
        // A press released again before the frame began still counts as one frame held.
        bool now = held || (!n.held && pressedSince);
        // Pressed and released between two frames: the first frame gives down and held, the next
        // one gives up.
        n.down = now && !n.held;
        n.up = !now && n.held;
        n.held = now;
    }
    Update().Invoke();
}

void VirtualInput::Reset() {
    for (auto& [key, n] : R().names) {
        // The flags must be cleared with the table, or Register would refuse these objects later.
        for (VirtualAxis* a : n.axes) a->_registered = false;
        for (VirtualButton* b : n.buttons) b->_registered = false;
    }
    R().names.clear();
    Update().Clear();
}

}  // namespace engine
