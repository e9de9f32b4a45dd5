// What a ship needs to be bought, what it costs, and its levels.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/fwd.h"
#include "game/defs/IInventoryEntryInfo.h"
#include "game/defs/IRequirementInfo.h"

namespace varnholt {

class UnitUserLevelInfo {
public:
    int32_t level = 0;  // informative; lookups go by position
    int32_t requirementReputationLevel = 0;
    std::unique_ptr<IInventoryEntryInfo> acquireCostInfo;  // none: free

    // The player's reputation level is below the requirement.
    bool IsLocked() const;

    static void Reflect(engine::Reflector<UnitUserLevelInfo>& r);
};

class UnitUserUnlockInfo {
public:
    RequirementInfoList unlockRequirements;
    InventoryEntryInfoList acquireCostInfo;     // every entry is taken on purchase; empty: free
    std::vector<UnitUserLevelInfo> levelInfos;  // index i describes unit level i + 1

    const UnitUserLevelInfo* GetLevelInfo(int level) const {
        return level >= 1 && level <= GetLevelMax() ? &levelInfos[level - 1] : nullptr;
    }
    int GetLevelMax() const { return static_cast<int>(levelInfos.size()); }

    static void Reflect(engine::Reflector<UnitUserUnlockInfo>& r);
};

}  // namespace varnholt
