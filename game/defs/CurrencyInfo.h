// A currency and the most of it a player can hold.
#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/reflection.h"

namespace varnholt {

class CurrencyInfo {
public:
    std::string id;
    int32_t hardCap = 0;

    static void Reflect(engine::Reflector<CurrencyInfo>& r) {
        r.Name("CurrencyInfo")
            .Field("id", &CurrencyInfo::id)
            .Field("hardCap", &CurrencyInfo::hardCap);
    }
};

}  // namespace varnholt
