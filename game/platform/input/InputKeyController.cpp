/*
 * Polls the registered keys and turns the held state of two successive frames into events. Three
 * parallel vectors share one index per key, so they must grow and shrink together. A key read as
 * up, down, down, up over four frames raises nothing, then pressed, down and released.
 */
#include "game/platform/input/InputKeyController.h"

#include <algorithm>

namespace varnholt {

void InputKeyController::RegisterKey(engine::KeyCode keyCode, IKeyDevice* overrideDevice) {
    if (std::find(_registeredKey.begin(), _registeredKey.end(), keyCode) != _registeredKey.end())
        return;
    // A key held at registration starts as held, so its first event is down or released, not
    // pressed.
    bool held = engine::Input::GetKey(keyCode);
    if (!held && overrideDevice) held = overrideDevice->GetValue();
    _registeredKey.push_back(keyCode);
    _registeredKeyLastValues.push_back(held);
    _registeredKeyFallbackInput.emplace_back(overrideDevice);
}

void InputKeyController::UnregisterKey(engine::KeyCode keyCode) {
    auto it = std::find(_registeredKey.begin(), _registeredKey.end(), keyCode);
    if (it == _registeredKey.end()) return;
    auto i = it - _registeredKey.begin();
    _registeredKey.erase(it);
    _registeredKeyLastValues.erase(_registeredKeyLastValues.begin() + i);
    _registeredKeyFallbackInput.erase(_registeredKeyFallbackInput.begin() + i);
}

// Keyboard and device merge into one state, so passing a hold from one to the other without a gap
// raises no release.
bool InputKeyController::Held(size_t i) const {
    if (engine::Input::GetKey(_registeredKey[i])) return true;
    const IKeyDevice* device = _registeredKeyFallbackInput[i].get();
    return device && device->GetValue();
}

void InputKeyController::ManualUpdate() {
    // By index: a handler may register or unregister keys.
    for (size_t i = 0; i < _registeredKey.size(); ++i) {
        engine::KeyCode key = _registeredKey[i];
        bool held = Held(i);
        bool last = _registeredKeyLastValues[i];
        // Written before the events, because a handler may shift or remove index i.
        _registeredKeyLastValues[i] = held;
        if (held && !last)
            KeyPressedEvent.Invoke(key);
        else if (held && last)
            KeyDownEvent.Invoke(key);
        else if (!held && last)
            KeyReleasedEvent.Invoke(key);
    }
}

}  // namespace varnholt
