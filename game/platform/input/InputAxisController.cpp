/*
 * Keeps three parallel vectors, so that one index stands for one axis: its name, its last value
 * and its fallback device. Registration seeds the last value; ManualUpdate compares it with a
 * fresh reading and raises AxisChangedEvent on a difference. Both readings ask the platform first
 * and the device only at 0.
 */
#include "game/platform/input/InputAxisController.h"

#include <algorithm>

#include "engine/input/input.h"

namespace varnholt {

void InputAxisController::RegisterAxis(const std::string& name, IAxisDevice* overrideDevice) {
    if (std::find(_registeredAxis.begin(), _registeredAxis.end(), name) != _registeredAxis.end())
        return;
    float value = GetAxis(name);
    // Same rule as Value, which needs an index this axis doesn't have yet.
    if (value == 0 && overrideDevice) value = overrideDevice->GetValue();
    _registeredAxis.push_back(name);
    _registeredAxisLastValues.push_back(value);
    _registeredAxisFallbackInput.emplace_back(overrideDevice);
}

void InputAxisController::UnregisterAxis(const std::string& name) {
    auto it = std::find(_registeredAxis.begin(), _registeredAxis.end(), name);
    if (it == _registeredAxis.end()) return;
    // The index is taken first, because erase invalidates the iterator and the other two vectors
    // need the same position.
    auto i = it - _registeredAxis.begin();
    _registeredAxis.erase(it);
    _registeredAxisLastValues.erase(_registeredAxisLastValues.begin() + i);
    _registeredAxisFallbackInput.erase(_registeredAxisFallbackInput.begin() + i);
}

float InputAxisController::GetAxis(const std::string& name) const {
    return engine::Input::GetAxis(name);
}

float InputAxisController::Value(size_t i) const {
    float value = GetAxis(_registeredAxis[i]);
    if (value == 0) {
        if (const IAxisDevice* device = _registeredAxisFallbackInput[i].get())
            value = device->GetValue();
    }
    return value;
}

void InputAxisController::ManualUpdate() {
    for (size_t i = 0; i < _registeredAxis.size(); ++i) {
        float value = Value(i);
        if (value != _registeredAxisLastValues[i]) {
            // Stored before the event, since a handler that unregisters axes shifts the indices.
            _registeredAxisLastValues[i] = value;
            std::string name = _registeredAxis[i];  // a handler may unregister it
            AxisChangedEvent.Invoke(name, value);
        }
    }
}

}  // namespace varnholt
