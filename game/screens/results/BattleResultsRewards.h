// What a finished battle pays: the room's team score turned into gold (doubled for the MVP)
// and the battle's completion reward, both given through the inventory rules.
#pragma once

#include <cstdint>
#include <vector>

#include "game/defs/IInventoryEntryInfo.h"

namespace varnholt {

class BattleInfo;

class BattleResultsRewards {
public:
    // nearest(rate x score / rounding) x rounding in single precision, a tie going to the even
    // neighbour; a rounding below 1 counts as 1 (gold to the unit).
    static int32_t ConvertScoreToGold(float rate, int32_t rounding, int32_t score);
    // True only for the first of two or more captains.
    static bool IsMvp(int userCount, int position) { return userCount > 1 && position == 1; }
    // Gives the gold (when above 0) and the completion reward (when there is one), marks the
    // inventory for saving when anything was given, and returns the results in that order.
    static std::vector<InventoryEntryData> GiveRewards(const BattleInfo& battleInfo, int32_t score,
                                                       bool isPlayerMvp);
};

}  // namespace varnholt
