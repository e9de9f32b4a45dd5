/*
 * Names the abstract entry type for reflection; it declares no fields.
 */
#include "game/defs/IInventoryEntryInfo.h"

#include "engine/assets/reflection.h"

namespace varnholt {

void IInventoryEntryInfo::Reflect(engine::Reflector<IInventoryEntryInfo>& r) {
    r.Name("IInventoryEntryInfo");
}

}  // namespace varnholt
