/*
 * Binds the names "id" and "assetId" to the character record's members for reflection.
 */
#include "game/defs/CharacterInfo.h"

#include "engine/assets/reflection.h"

namespace varnholt {

void CharacterInfo::Reflect(engine::Reflector<CharacterInfo>& r) {
    r.Name("CharacterInfo")
        .Field("id", &CharacterInfo::id)
        .Field("assetId", &CharacterInfo::assetId);
}

}  // namespace varnholt
