// An axis device whose value its owner sets (an on-screen stick's half).
#pragma once

#include "game/platform/input/IAxisDevice.h"

namespace varnholt {

class InputVirtualAxis : public IAxisDevice {
public:
    float GetValue() const override { return _value; }
    void SetValue(float value) { _value = value; }

private:
    float _value = 0;
};

}  // namespace varnholt
