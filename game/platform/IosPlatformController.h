// iPhone: everything as the base class does it.
#pragma once

#include "game/platform/PlatformController.h"

namespace varnholt {

class IosPlatformController : public PlatformController {
public:
    std::string platformName() const override { return "IPhonePlayer"; }
};

}  // namespace varnholt
