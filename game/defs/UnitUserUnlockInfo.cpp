/*
 * Registers the purchase data of a ship and of its levels, with prices held as inventory entries.
 */
#include "game/defs/UnitUserUnlockInfo.h"

#include "engine/assets/reflection.h"

namespace varnholt {

void UnitUserLevelInfo::Reflect(engine::Reflector<UnitUserLevelInfo>& r) {
    r.Name("UnitUserLevelInfo")
        .Field("level", &UnitUserLevelInfo::level)
        .Field("requirementReputationLevel", &UnitUserLevelInfo::requirementReputationLevel)
        .Field("acquireCostInfo", &UnitUserLevelInfo::acquireCostInfo);
}

// The order of the level list matters, since lookups use position: the third entry answers for
// level 3 whatever its own level field says.
void UnitUserUnlockInfo::Reflect(engine::Reflector<UnitUserUnlockInfo>& r) {
    r.Name("UnitUserUnlockInfo")
        .Field("unlockRequirements", &UnitUserUnlockInfo::unlockRequirements)
        .Field("acquireCostInfo", &UnitUserUnlockInfo::acquireCostInfo)
        .Field("levelInfos", &UnitUserUnlockInfo::levelInfos);
}

}  // namespace varnholt
