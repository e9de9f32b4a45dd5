/*
 * Turns watcher events into virtual inputs. Each binding pairs a device, which a watcher polls as
 * a fallback, with a virtual output. The constructor registers both ends and then subscribes; from
 * then on the handlers copy each change to the matching output. With D alone held and the platform
 * axis at 0, for example, the axis watcher reports 1 for MovementHorizontal and the handler sets
 * that output to 1.
 */
#include "game/platform/input/InputDesktopControls.h"

#include "game/platform/input/InputAxisController.h"
#include "game/platform/input/InputDesktopAxisDevice.h"
#include "game/platform/input/InputGamepadKeyDevice.h"
#include "game/platform/input/InputKeyController.h"

namespace varnholt {

using engine::GamepadAxis;
using engine::KeyCode;

InputDesktopControls::InputDesktopControls(InputKeyController& key, InputAxisController& axis)
    : _key(key), _axis(axis) {
    auto addAxis = [this](const char* name, KeyCode neg, KeyCode pos, GamepadAxis stick) {
        AxisBinding b{name, std::make_unique<InputDesktopAxisDevice>(neg, pos, stick),
                      std::make_unique<engine::VirtualAxis>(name, true)};
        engine::VirtualInput::Register(*b.output);
        _axis.RegisterAxis(b.name, b.device.get());
        // The move empties b but leaves the device and output at their addresses, so the pointer
        // given to the watcher stays valid.
        _axes.push_back(std::move(b));
    };
    addAxis("MovementHorizontal", KeyCode::A, KeyCode::D, GamepadAxis::LeftX);
    addAxis("MovementVertical", KeyCode::S, KeyCode::W, GamepadAxis::LeftY);
    addAxis("AimHorizontal", KeyCode::LeftArrow, KeyCode::RightArrow, GamepadAxis::RightX);
    addAxis("AimVertical", KeyCode::DownArrow, KeyCode::UpArrow, GamepadAxis::RightY);

    auto addKey = [this](const char* name, KeyCode k, std::unique_ptr<InputGamepadKeyDevice> d) {
        KeyBinding b{k, std::move(d), std::make_unique<engine::VirtualButton>(name, true)};
        engine::VirtualInput::Register(*b.output);
        _key.RegisterKey(k, b.device.get());
        _keys.push_back(std::move(b));
    };
    addKey("ActionJoystick", kActionKey,
           std::make_unique<InputGamepadKeyDevice>(GamepadAxis::RightTrigger));
    addKey("PlayerSpecial", kSpecialKey,
           std::make_unique<InputGamepadKeyDevice>(engine::GamepadButton::South));

    _axisChanged = {_axis.AxisChangedEvent,
                    [this](const std::string& n, float v) { AxisChangedHandler(n, v); }};
    // KeyDownEvent is left out because it only repeats a state that the press has already set.
    _keyPressed = {_key.KeyPressedEvent, [this](KeyCode k) { KeyChangedHandler(k, true); }};
    _keyReleased = {_key.KeyReleasedEvent, [this](KeyCode k) { KeyChangedHandler(k, false); }};
}

// Uses both watchers by reference, so they must outlive this object; InputController declares it
// last and so destroys it first.
InputDesktopControls::~InputDesktopControls() {
    for (auto& b : _axes) _axis.UnregisterAxis(b.name);
    for (auto& b : _keys) _key.UnregisterKey(b.key);
}

void InputDesktopControls::AxisChangedHandler(const std::string& name, float value) {
    for (auto& b : _axes)
        if (b.name == name) b.output->SetValue(value);
}

void InputDesktopControls::KeyChangedHandler(KeyCode key, bool pressed) {
    for (auto& b : _keys)
        if (b.key == key) b.output->SetPressed(pressed);
}

}  // namespace varnholt
