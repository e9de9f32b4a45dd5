// Watches registered named axes once per frame and raises a change with the new value. The
// platform's axis comes first; only while it is exactly 0 does the fallback device count.
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "game/platform/input/IAxisDevice.h"
#include "game/platform/input/InputDeviceRef.h"

namespace varnholt {

class InputAxisController {
public:
    // Nothing when the axis is already registered. The device is held weakly.
    void RegisterAxis(const std::string& name, IAxisDevice* overrideDevice = nullptr);
    void UnregisterAxis(const std::string& name);
    // The platform's value of the named axis only; the fallback device is not consulted.
    float GetAxis(const std::string& name) const;
    void ManualUpdate();

    engine::Event<const std::string&, float> AxisChangedEvent;

    const std::vector<std::string>& registeredAxes() const { return _registeredAxis; }

private:
    float Value(size_t i) const;

    std::vector<std::string> _registeredAxis;
    std::vector<float> _registeredAxisLastValues;
    std::vector<DeviceRef<IAxisDevice>> _registeredAxisFallbackInput;
};

}  // namespace varnholt
