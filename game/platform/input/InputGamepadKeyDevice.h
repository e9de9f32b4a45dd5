// A key from a controller: a button, or a trigger pulled past half way.
#pragma once

#include "engine/input/input.h"
#include "game/platform/input/IKeyDevice.h"

namespace varnholt {

class InputGamepadKeyDevice : public IKeyDevice {
public:
    static constexpr float kTriggerThreshold = 0.5f;

    explicit InputGamepadKeyDevice(engine::GamepadButton button) : _button(button) {}
    explicit InputGamepadKeyDevice(engine::GamepadAxis trigger)
        : _trigger(trigger), _isTrigger(true) {}

    bool GetValue() const override {
        return _isTrigger ? engine::Input::GetGamepadAxis(_trigger) > kTriggerThreshold
                          : engine::Input::GetGamepadButton(_button);
    }

private:
    engine::GamepadButton _button = engine::GamepadButton::South;
    engine::GamepadAxis _trigger = engine::GamepadAxis::RightTrigger;
    bool _isTrigger = false;
};

}  // namespace varnholt
