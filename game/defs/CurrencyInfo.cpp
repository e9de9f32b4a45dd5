/*
 * Binds the names "id" and "hardCap" to the currency record's members for reflection.
 */
#include "game/defs/CurrencyInfo.h"

#include "engine/assets/reflection.h"

namespace varnholt {

void CurrencyInfo::Reflect(engine::Reflector<CurrencyInfo>& r) {
    r.Name("CurrencyInfo").Field("id", &CurrencyInfo::id).Field("hardCap", &CurrencyInfo::hardCap);
}

}  // namespace varnholt
