#include "game/platform/input/InputDesktopAxisDevice.h"

#include <cmath>

namespace varnholt {

float InputDesktopAxisDevice::GetValue() const {
    float keys = (engine::Input::GetKey(_positive) ? 1.0f : 0.0f) -
                 (engine::Input::GetKey(_negative) ? 1.0f : 0.0f);
    if (keys != 0) return keys;
    float v = engine::Input::GetGamepadAxis(_stick);
    float a = std::fabs(v);
    if (a <= kStickDeadZone) return 0;
    // Rescaled so the stick leaves the dead zone at 0 instead of jumping to 0.2.
    return std::copysign((a - kStickDeadZone) / (1 - kStickDeadZone), v);
}

}  // namespace varnholt
