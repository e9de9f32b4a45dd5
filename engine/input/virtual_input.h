// The on-screen-controls facility: named virtual axes (float) and buttons (bool) that controls
// write and the game reads by name.
//
// A control owns its VirtualAxis / VirtualButton objects and registers them while it is
// enabled. Several objects may share a name: an axis reads the first registered object whose
// value is not 0, a button is held while any of its objects is held. Objects registered as
// fallbacks (the keyboard and controller bindings) count only while an ordinary object of the
// same name is registered, so they stand in for an on-screen control and are off whenever it
// is (during cut-scenes, say).
//
// A name's axis value and its button's held/pressed/released are taken together once per
// frame, at the start of the frame (after the controls that follow the raw input have
// written), so every reader of the frame sees the same, consistent values: an axis and a
// button written together are read together. A change written later in frame N reads from
// frame N+1. A press and release written within one frame still read as one frame held.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace engine {

class VirtualAxis {
public:
    explicit VirtualAxis(std::string name, bool fallback = false)
        : _name(std::move(name)), _fallback(fallback) {}
    ~VirtualAxis();
    VirtualAxis(const VirtualAxis&) = delete;
    VirtualAxis& operator=(const VirtualAxis&) = delete;

    const std::string& name() const { return _name; }
    // Renaming is for objects not registered (authored names are set before enabling).
    void SetName(std::string name) {
        if (!_registered) _name = std::move(name);
    }
    bool fallback() const { return _fallback; }
    float value() const { return _value; }
    void SetValue(float value) { _value = value; }
    bool registered() const { return _registered; }

private:
    friend class VirtualInput;
    std::string _name;
    bool _fallback;
    bool _registered = false;
    float _value = 0;
};

class VirtualButton {
public:
    explicit VirtualButton(std::string name, bool fallback = false)
        : _name(std::move(name)), _fallback(fallback) {}
    ~VirtualButton();
    VirtualButton(const VirtualButton&) = delete;
    VirtualButton& operator=(const VirtualButton&) = delete;

    const std::string& name() const { return _name; }
    void SetName(std::string name) {
        if (!_registered) _name = std::move(name);
    }
    bool fallback() const { return _fallback; }
    bool pressed() const { return _pressed; }
    void Pressed() { SetPressed(true); }
    void Released() { SetPressed(false); }
    void SetPressed(bool pressed) {
        if (pressed && !_pressed) _pressedSinceFrameStart = true;
        _pressed = pressed;
    }
    bool registered() const { return _registered; }

private:
    friend class VirtualInput;
    std::string _name;
    bool _fallback;
    bool _registered = false;
    bool _pressed = false;
    bool _pressedSinceFrameStart = false;
};

class VirtualInput {
public:
    // Registering twice, or unregistering what is not registered, is harmless. An object
    // unregisters itself when destroyed.
    static void Register(VirtualAxis& axis);
    static void Unregister(VirtualAxis& axis);
    static void Register(VirtualButton& button);
    static void Unregister(VirtualButton& button);

    static bool AxisExists(std::string_view name);
    static bool ButtonExists(std::string_view name);
    // As taken at the start of the frame; 0 for an unknown name.
    static float GetAxisRaw(std::string_view name);
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);

    // The per-frame notification controls subscribe to (raised at the start of each frame,
    // after the names' states are taken).
    static Event<>& updateEvent();

    // Called by InputSystem::BeginFrame.
    static void BeginFrame();
    // Drops every registration and name state (tests).
    static void Reset();
};

}  // namespace engine
