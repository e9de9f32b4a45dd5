// A device that stands in for a named axis (an on-screen stick, keys, a controller stick).
#pragma once

#include <memory>

#include "engine/core/life.h"

namespace varnholt {

class IAxisDevice {
public:
    virtual ~IAxisDevice() { _deviceLife->alive = false; }
    virtual float GetValue() const = 0;
    const std::shared_ptr<engine::LifeToken>& deviceLife() const { return _deviceLife; }

private:
    std::shared_ptr<engine::LifeToken> _deviceLife = std::make_shared<engine::LifeToken>();
};

}  // namespace varnholt
