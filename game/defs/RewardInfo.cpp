/*
 * Registers an authored reward's presenting character and its entry list under their member names.
 */
#include "game/defs/RewardInfo.h"

#include "engine/assets/reflection.h"

namespace varnholt {

void RewardInfo::Reflect(engine::Reflector<RewardInfo>& r) {
    r.Name("RewardInfo")
        .Field("characterId", &RewardInfo::characterId)
        .Field("inventoryEntryInfos", &RewardInfo::inventoryEntryInfos);
}

}  // namespace varnholt
