/*
 * Registers a tag's id, type and icon key by name; the type's text names are listed beside its
 * enum.
 */
#include "game/defs/UnlockTagInfo.h"

#include "engine/assets/reflection.h"

namespace varnholt {

void UnlockTagInfo::Reflect(engine::Reflector<UnlockTagInfo>& r) {
    r.Name("UnlockTagInfo")
        .Field("id", &UnlockTagInfo::id)
        .Field("type", &UnlockTagInfo::type)
        .Field("iconAssetId", &UnlockTagInfo::iconAssetId);
}

}  // namespace varnholt
