// Per-battle records: created when a battle is queued, owned by the world screen's initialise
// data, never saved.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/defs/UserInfo.h"

namespace varnholt {

class BattleInfo;
class BattlePlunderInfo;
class BattleRulesetPlunderInfo;

class BattleData2 {
public:
    BattleData2(const BattleInfo* info, std::vector<UserInfo> userInfos)
        : _info(info), _userInfos(std::move(userInfos)) {}
    virtual ~BattleData2() = default;
    const BattleInfo* info() const { return _info; }
    // Room order; the player is one of them.
    const std::vector<UserInfo>& userInfos() const { return _userInfos; }

private:
    const BattleInfo* _info;
    std::vector<UserInfo> _userInfos;
};

class BattlePlunderUserScoreData {
public:
    explicit BattlePlunderUserScoreData(const UserInfo* userInfo) : _userInfo(userInfo) {}
    const UserInfo& userInfo() const { return *_userInfo; }
    int32_t score() const { return _score; }
    int32_t deaths() const { return _deaths; }
    void IncrementScore(int32_t amount) { _score += amount; }
    void IncrementDeaths(int32_t amount) { _deaths += amount; }

private:
    const UserInfo* _userInfo;  // one of the battle data's users
    int32_t _score = 0;
    int32_t _deaths = 0;
};

class BattlePlunderData : public BattleData2 {
public:
    BattlePlunderData(const BattlePlunderInfo* info, std::vector<UserInfo> userInfos);

    const BattlePlunderInfo* info() const { return _plunderInfo; }
    // Nothing when the battle table holds no plunder rules.
    const BattleRulesetPlunderInfo* rulesetInfo() const { return _rulesetInfo; }
    // One per user, highest score first; equal scores keep their previous relative order.
    const std::vector<std::unique_ptr<BattlePlunderUserScoreData>>& orderedUserScoreDatas() const {
        return _orderedUserScoreDatas;
    }
    int32_t teamScore() const { return _teamScore; }

    BattlePlunderUserScoreData* GetScoreDataForUser(const std::string& userId) const;
    // 1-based; 0 when the record is not in the list.
    int GetScorePositionForData(const BattlePlunderUserScoreData* scoreData) const;
    // Adds `amount` to the user's score and to the team score, then re-sorts; nothing for a
    // user who is not in the battle.
    void SetScoreForUser(const std::string& userId, int32_t amount);
    // Adds to the user's deaths; does not re-sort.
    void SetDeathsForUser(const std::string& userId, int32_t amount);

private:
    const BattlePlunderInfo* _plunderInfo;
    const BattleRulesetPlunderInfo* _rulesetInfo;
    std::vector<std::unique_ptr<BattlePlunderUserScoreData>> _orderedUserScoreDatas;
    int32_t _teamScore = 0;
};

}  // namespace varnholt
