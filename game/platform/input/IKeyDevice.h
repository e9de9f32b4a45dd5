// A device that stands in for a physical key (an on-screen button, a controller button).
#pragma once

#include <memory>

#include "engine/core/life.h"

namespace varnholt {

class IKeyDevice {
public:
    virtual ~IKeyDevice() { _deviceLife->alive = false; }
    virtual bool GetValue() const = 0;
    const std::shared_ptr<engine::LifeToken>& deviceLife() const { return _deviceLife; }

private:
    std::shared_ptr<engine::LifeToken> _deviceLife = std::make_shared<engine::LifeToken>();
};

}  // namespace varnholt
