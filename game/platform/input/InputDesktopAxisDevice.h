// A named axis from the keyboard (two keys: -1, 0 or +1) or, while neither key is held, from a
// controller stick with a dead zone.
#pragma once

#include "engine/input/input.h"
#include "game/platform/input/IAxisDevice.h"

namespace varnholt {

class InputDesktopAxisDevice : public IAxisDevice {
public:
    static constexpr float kStickDeadZone = 0.2f;

    InputDesktopAxisDevice(engine::KeyCode negative, engine::KeyCode positive,
                           engine::GamepadAxis stick)
        : _negative(negative), _positive(positive), _stick(stick) {}

    float GetValue() const override;

private:
    engine::KeyCode _negative, _positive;
    engine::GamepadAxis _stick;
};

}  // namespace varnholt
