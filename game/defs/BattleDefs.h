// The battle ids the save records and requirements refer to. The battle definitions
// themselves belong to the battle world; this table keeps only what progress needs.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace varnholt {

class BattleInfo {
public:
    explicit BattleInfo(std::string id) : _id(std::move(id)) {}
    const std::string& id() const { return _id; }

private:
    std::string _id;
};

class BattleDefs {
public:
    static inline const std::string kInfoAddress = "BattleDefsInfo";

    // Reads the battle ids of "BattleDefsInfo" (its onboarding and pooled collections). Without
    // that asset the table stays open: every id counts as a battle, so saved progress is kept
    // rather than dropped as unknown.
    static void LoadInfos();
    static void ClearInfos();
    static bool isLoaded() { return _loaded; }
    static const std::vector<std::string>& battleIds() { return _battleIds; }
    static const BattleInfo* GetBattleInfo(const std::string& battleId);
    static bool IsBattleIdValid(const std::string& battleId) { return GetBattleInfo(battleId); }

private:
    static inline bool _loaded = false;
    static inline std::vector<std::string> _battleIds;
    static inline std::unordered_map<std::string, std::unique_ptr<BattleInfo>> _battleInfos;
};

}  // namespace varnholt
