// Watches registered keys once per frame and raises pressed / down (each later frame while
// held) / released. A key also counts as held while its fallback device says so.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/input/input.h"
#include "game/platform/input/IKeyDevice.h"
#include "game/platform/input/InputDeviceRef.h"

namespace varnholt {

class InputKeyController {
public:
    // Nothing when the key is already registered. The device is held weakly.
    void RegisterKey(engine::KeyCode keyCode, IKeyDevice* overrideDevice = nullptr);
    void UnregisterKey(engine::KeyCode keyCode);
    void ManualUpdate();

    engine::Event<engine::KeyCode> KeyPressedEvent;
    engine::Event<engine::KeyCode> KeyDownEvent;
    engine::Event<engine::KeyCode> KeyReleasedEvent;

    const std::vector<engine::KeyCode>& registeredKeys() const { return _registeredKey; }

private:
    bool Held(size_t i) const;

    std::vector<engine::KeyCode> _registeredKey;
    std::vector<bool> _registeredKeyLastValues;
    std::vector<DeviceRef<IKeyDevice>> _registeredKeyFallbackInput;
};

}  // namespace varnholt
