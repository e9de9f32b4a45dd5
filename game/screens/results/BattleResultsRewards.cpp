/*
 * Converts the team score to gold by the plunder ruleset's rate and rounding, adds the battle's
 * completion reward, and collects what InventoryDefs returns for both. Gold goes into the results
 * first, and ScreenBattleResults relies on that order to find the completion entries at the tail.
 * The functions are static and keep no state, so a second call of GiveRewards pays a second time
 * and the caller has to prevent it.
 */
#include "game/screens/results/BattleResultsRewards.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/defs/DefsServices.h"
#include "game/defs/InventoryDefs.h"
#include "game/defs/InventoryEntryInfos.h"
#include "game/defs/RewardInfo.h"
#include "game/savedata/InventorySaveData.h"
#include "game/world/BattleDefs.h"
#include "game/world/BattleInfo.h"
#include "game/world/BattleRulesetInfo.h"

namespace varnholt {

int32_t BattleResultsRewards::ConvertScoreToGold(float rate, int32_t rounding, int32_t score) {
    // A step of at least 1 keeps the division below away from zero.
    const int32_t step = std::max<int32_t>(rounding, 1);
    // nearbyint rounds half to even in the default rounding mode.
    const float steps = std::nearbyint(rate * static_cast<float>(score) / static_cast<float>(step));
    // With rate 0.5 and rounding 10, a score of 250 gives 12.5 steps, which go to 12 and pay 120;
    // 270 gives 13.5, which go to 14 and pay 140. The product is a double so that it can be
    // clamped before the cast, as casting an out-of-range value is undefined.
    const double gold = static_cast<double>(steps) * step;
    return static_cast<int32_t>(std::clamp<double>(gold, std::numeric_limits<int32_t>::min(),
                                                   std::numeric_limits<int32_t>::max()));
}

std::vector<InventoryEntryData> BattleResultsRewards::GiveRewards(const BattleInfo& battleInfo,
                                                                  int32_t score, bool isPlayerMvp) {
    std::vector<InventoryEntryData> results;
    // A missing ruleset or one of another type gives null and so no gold, but the completion
    // reward is still paid.
    const auto* rules = dynamic_cast<const BattleRulesetPlunderInfo*>(
        BattleDefs::GetRulesetInfo(eBattleType::Plunder));
    const int32_t gold = rules ? ConvertScoreToGold(rules->ScoreToGoldConversionRate(),
                                                    rules->ScoreToGoldConversionRounding(), score)
                               : 0;
    if (gold > 0) {
        // Doubled in 64 bits and then capped: 1,500,000,000 becomes 3,000,000,000 and is given as
        // 2,147,483,647 instead of overflowing.
        const int64_t amount = isPlayerMvp ? int64_t{gold} * 2 : gold;
        InventoryEntryCurrencyInfo entry(
            InventoryDefs::kCurrencyGoldId,
            static_cast<int32_t>(std::min<int64_t>(amount, std::numeric_limits<int32_t>::max())));
        results.push_back(InventoryDefs::GiveEntry(
            entry, isPlayerMvp ? eInventoryEntrySource::ScreenBattleVictoryMvp
                               : eInventoryEntrySource::ScreenBattleVictoryTreasureConversion));
    }
    const RewardInfo& reward = battleInfo.completeRewardInfo();
    if (!reward.inventoryEntryInfos.empty()) {
        RewardData given =
            InventoryDefs::GiveReward(reward, eInventoryEntrySource::ScreenBattleVictory);
        for (const InventoryEntryData& data : given.inventoryEntryDatas()) results.push_back(data);
    }
    if (!results.empty())
        if (InventorySaveData* inventory = DefsServices::inventory()) inventory->MarkForSave();
    return results;
}

}  // namespace varnholt
