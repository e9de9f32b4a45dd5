// One rung of the reputation ladder.
#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/fwd.h"
#include "game/defs/RewardInfo.h"

namespace varnholt {

class ReputationLevelInfo {
public:
    int32_t level = 0;
    // Experience to climb from the level below; experience restarts at the remainder.
    int32_t xpRequired = 0;
    std::string overrideIconAsset;  // empty: the first reward entry's icon
    RewardInfo rewardInfo;

    // The override when set, else the first reward entry's icon, activated, at size Large.
    std::string GetIconAssetName() const;

    static void Reflect(engine::Reflector<ReputationLevelInfo>& r);
};

}  // namespace varnholt
