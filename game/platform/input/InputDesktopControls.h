// Keyboard and controller bindings of the battle's named virtual inputs, for desktop players:
//
//   "MovementHorizontal"/"MovementVertical"  W A S D, or the left stick
//   "AimHorizontal"/"AimVertical"            the arrow keys, or the right stick
//   "ActionJoystick"                         Space, or the right trigger
//   "PlayerSpecial"                          E, or the south button
//
// They go through the watchers' fallback devices (a platform axis of the same name, as the
// automatic player sets it, comes first) and feed the names as fallbacks: each counts only
// while the on-screen control of that name is enabled.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/input/input.h"
#include "engine/input/virtual_input.h"

namespace varnholt {

class InputAxisController;
class InputKeyController;
class InputDesktopAxisDevice;
class InputGamepadKeyDevice;

class InputDesktopControls {
public:
    InputDesktopControls(InputKeyController& key, InputAxisController& axis);
    ~InputDesktopControls();

    static constexpr engine::KeyCode kActionKey = engine::KeyCode::Space;
    static constexpr engine::KeyCode kSpecialKey = engine::KeyCode::E;

private:
    struct AxisBinding {
        std::string name;
        std::unique_ptr<InputDesktopAxisDevice> device;
        std::unique_ptr<engine::VirtualAxis> output;
    };
    struct KeyBinding {
        engine::KeyCode key;
        std::unique_ptr<InputGamepadKeyDevice> device;
        std::unique_ptr<engine::VirtualButton> output;
    };

    void AxisChangedHandler(const std::string& name, float value);
    void KeyChangedHandler(engine::KeyCode key, bool pressed);

    InputKeyController& _key;
    InputAxisController& _axis;
    std::vector<AxisBinding> _axes;
    std::vector<KeyBinding> _keys;
    engine::ScopedSubscription<const std::string&, float> _axisChanged;
    engine::ScopedSubscription<engine::KeyCode> _keyPressed;
    engine::ScopedSubscription<engine::KeyCode> _keyReleased;
};

}  // namespace varnholt
