// A currency and the most of it a player can hold.
#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/fwd.h"

namespace varnholt {

class CurrencyInfo {
public:
    std::string id;
    int32_t hardCap = 0;

    static void Reflect(engine::Reflector<CurrencyInfo>& r);
};

}  // namespace varnholt
