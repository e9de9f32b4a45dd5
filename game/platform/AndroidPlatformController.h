// Android: the device class comes from the screen's shape and size, and sharing is set up at
// creation. The share intent itself needs the Android bridge, which this build does not have,
// so Share stays the base's warning.
#pragma once

#include "game/platform/PlatformController.h"

namespace varnholt {

class AndroidPlatformController : public PlatformController {
public:
    eDeviceType GetDeviceType() override;
    std::string platformName() const override { return "Android"; }

protected:
    void Awake() override;
};

}  // namespace varnholt
