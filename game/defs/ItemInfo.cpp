/*
 * Registers the item type's two private members with the reflector under their literal member
 * names.
 */
#include "game/defs/ItemInfo.h"

#include "engine/assets/reflection.h"

namespace varnholt {

void ItemInfo::Reflect(engine::Reflector<ItemInfo>& r) {
    r.Name("ItemInfo")
        .Field("_id", &ItemInfo::_id)
        .Field("_worldAssetReference", &ItemInfo::_worldAssetReference);
}

}  // namespace varnholt
