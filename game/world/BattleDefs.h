// The battle table: which battles exist, which one is played next, the rules of each kind of
// battle, and the marks of a battle started and completed. Loaded once from "BattleDefsInfo".
#pragma once

#include <memory>
#include <string>

#include "game/defs/InfoAssets.h"
#include "game/defs/InfoDictionary.h"
#include "game/world/BattleInfo.h"
#include "game/world/BattleRulesetInfo.h"

namespace varnholt {

class BattleDefsInfo {
public:
    const BattleInfo* tutorialAnalyticBattleInfo() const {
        return _tutorialAnalyticBattleInfo.get();
    }
    const BattleDefsCollectionInfo& onboardingCollection() const { return _onboardingCollection; }
    const BattleDefsCollectionInfo& pooledCollection() const { return _pooledCollection; }
    // Nothing when no ruleset is stored under the type.
    const BattleRulesetInfo* GetRulesetInfo(eBattleType battleType) const;

    static void Reflect(engine::Reflector<BattleDefsInfo>& r);

private:
    InfoRef<BattleInfo> _tutorialAnalyticBattleInfo;
    InfoDictionary<eBattleType, InfoRef<BattleRulesetInfo>> _rulesets;
    BattleDefsCollectionInfo _onboardingCollection;
    BattleDefsCollectionInfo _pooledCollection;
};

class BattleDefs {
public:
    static inline const std::string kInfoAddress = "BattleDefsInfo";

    // False (error logged) when the asset is missing or faulty; the table is then empty and
    // saved battle records are left as they are.
    static bool LoadInfos();
    static void ClearInfos();
    static bool isLoaded() { return bool(_info); }
    // An empty table until loaded.
    static const BattleDefsInfo& info();
    static const BattleRulesetInfo* GetRulesetInfo(eBattleType type) {
        return info().GetRulesetInfo(type);
    }

    // The pooled collection first, then the onboarding one, each front to back by exact id.
    static const BattleInfo* GetBattleInfo(const std::string& battleId);
    static bool IsBattleIdValid(const std::string& battleId) { return GetBattleInfo(battleId); }
    // The first onboarding battle never completed; else a pick from the debug isolation list
    // when it is not empty; else a pick from the pool. Nothing when the pool is empty too.
    static const BattleInfo* GetNextBattleInfo();

    // Count the start (the record is created when missing) and report it.
    static void MarkBattleStart(const std::string& battleId);
    static void MarkBattleComplete(const std::string& battleId, int userCount,
                                   int playerLeaderboardPosition, int teamScore, int playerScore,
                                   int playerDeaths);

private:
    static inline std::unique_ptr<BattleDefsInfo> _info;
};

}  // namespace varnholt
