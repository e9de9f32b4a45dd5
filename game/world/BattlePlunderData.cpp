/*
 * Keeps the running scores of one plunder battle: a record for each user, ordered by score, and a
 * team total. Score changes should go through SetScoreForUser, which moves record, total and order
 * together; calling IncrementScore on a record changes that record alone.
 */
#include "game/world/BattlePlunderData.h"

#include <algorithm>

#include "game/world/BattleDefs.h"
#include "game/world/BattleInfo.h"
#include "game/world/BattleRulesetInfo.h"

namespace varnholt {

// The ruleset pointer is null when none is stored and also when the stored one is of another
// class, since dynamic_cast gives null for both.
BattlePlunderData::BattlePlunderData(const BattlePlunderInfo* info, std::vector<UserInfo> userInfos)
    : BattleData2(info, std::move(userInfos)),
      _plunderInfo(info),
      _rulesetInfo(dynamic_cast<const BattleRulesetPlunderInfo*>(
          BattleDefs::GetRulesetInfo(eBattleType::Plunder))) {
    // Loops over the base class's list because the parameter has been moved from. The records keep
    // the addresses of its elements, so that list must not change afterwards.
    for (const UserInfo& user : BattleData2::userInfos())
        _orderedUserScoreDatas.push_back(std::make_unique<BattlePlunderUserScoreData>(&user));
}

BattlePlunderUserScoreData* BattlePlunderData::GetScoreDataForUser(
    const std::string& userId) const {
    for (const auto& data : _orderedUserScoreDatas)
        if (data->userInfo().id == userId) return data.get();
    return nullptr;
}

int BattlePlunderData::GetScorePositionForData(const BattlePlunderUserScoreData* scoreData) const {
    for (size_t i = 0; i < _orderedUserScoreDatas.size(); ++i)
        if (_orderedUserScoreDatas[i].get() == scoreData) return static_cast<int>(i) + 1;
    return 0;
}

void BattlePlunderData::SetScoreForUser(const std::string& userId, int32_t amount) {
    BattlePlunderUserScoreData* data = GetScoreDataForUser(userId);
    if (!data) return;
    // The amount is added, not assigned: a user at 30 given 20 ends at 50, and the team total
    // rises by 20.
    data->IncrementScore(amount);
    _teamScore += amount;
    // Stable: the first place decides the results screen's bonus, so ties must not flip.
    std::stable_sort(_orderedUserScoreDatas.begin(), _orderedUserScoreDatas.end(),
                     [](const auto& a, const auto& b) { return a->score() > b->score(); });
}

void BattlePlunderData::SetDeathsForUser(const std::string& userId, int32_t amount) {
    if (BattlePlunderUserScoreData* data = GetScoreDataForUser(userId))
        data->IncrementDeaths(amount);
}

}  // namespace varnholt
