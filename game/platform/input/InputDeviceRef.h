// Watchers hold devices weakly: a device that is gone reads as none.
#pragma once

#include <memory>

#include "engine/core/life.h"

namespace varnholt {

// A weak handle to a device.
template <class T>
class DeviceRef {
public:
    DeviceRef() = default;
    DeviceRef(T* device) : _device(device), _life(device ? device->deviceLife() : nullptr) {}
    T* get() const { return _life && _life->alive ? _device : nullptr; }

private:
    T* _device = nullptr;
    std::shared_ptr<engine::LifeToken> _life;
};

}  // namespace varnholt
