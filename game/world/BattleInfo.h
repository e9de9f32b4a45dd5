// Battle definitions: authored, read-only records shared for the whole run. A battle is an
// asset of its own ({ "$type": "BattlePlunderInfo", ... }) listed by the battle table.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/asset_reference.h"
#include "engine/assets/reflection.h"
#include "game/defs/InfoAssets.h"
#include "game/defs/RewardInfo.h"
#include "game/defs/UnitInfos.h"
#include "game/defs/UserInfo.h"
#include "game/screens/ScreenTypes.h"

namespace varnholt {

enum class eBattleType : int32_t { None = 0, Plunder = 1, Raid = 2 };
inline std::span<const engine::EnumName<eBattleType>> EnumNames(eBattleType) {
    static constexpr engine::EnumName<eBattleType> names[] = {{"None", eBattleType::None},
                                                              {"Plunder", eBattleType::Plunder},
                                                              {"Raid", eBattleType::Raid}};
    return names;
}
const char* ToString(eBattleType type);

// A bit set: each bit enables one way of ending the battle. Authored as a list of names.
enum class eBattlePlunderEndCondition : int32_t {
    None = 0,
    CollectedAllStars = 1,
    CountdownTimerExpired = 2,
};
inline bool HasEndCondition(eBattlePlunderEndCondition set, eBattlePlunderEndCondition bit) {
    return (static_cast<int32_t>(set) & static_cast<int32_t>(bit)) != 0;
}

class BattleInfo {
public:
    virtual ~BattleInfo() = default;

    const std::string& id() const { return _id; }
    int32_t userCount() const { return _userCount; }
    const engine::AssetReference& arenaArtSceneAssetId() const { return _arenaArtSceneAssetId; }
    const engine::AssetReference& arenaContentSceneAssetId() const {
        return _arenaContentSceneAssetId;
    }
    const RewardInfo& completeRewardInfo() const { return _completeRewardInfo; }
    // Element `index`, or nothing when the list is absent or not longer than `index`.
    const UnitUserInfo* GetForcedBotUnitForIndex(int index) const;

    virtual eBattleType battleType() const { return eBattleType::None; }
    virtual eScreenType worldScreenType() const { return eScreenType::None; }
    virtual std::shared_ptr<IScreenInitialiseData> GetWorldScreenInitialiseData(
        const std::vector<UserInfo>& userInfos) const;

    static void Reflect(engine::Reflector<BattleInfo>& r);

protected:
    std::string _id;
    int32_t _userCount = 1;
    std::vector<InfoRef<UnitUserInfo>> _forcedBotUnits;
    engine::AssetReference _arenaArtSceneAssetId;
    engine::AssetReference _arenaContentSceneAssetId;
    RewardInfo _completeRewardInfo;
};

class BattlePlunderInfo : public BattleInfo {
public:
    eBattleType battleType() const override { return eBattleType::Plunder; }
    eScreenType worldScreenType() const override { return eScreenType::WorldPlunder; }
    eBattlePlunderEndCondition endCondition() const { return _endCondition; }
    // Whole seconds; 0 or less: no countdown.
    int32_t countdownTimer() const { return _countdownTimer; }
    // Ascending, at least one entry (authored).
    const std::vector<int32_t>& starScoreRequirements() const { return _starScoreRequirements; }
    // The last entry, the score that completes the bar.
    int32_t GetBiggestStarScoreRequirement() const;
    // A new BattlePlunderData for these users, inside new world-screen data.
    std::shared_ptr<IScreenInitialiseData> GetWorldScreenInitialiseData(
        const std::vector<UserInfo>& userInfos) const override;

    static void Reflect(engine::Reflector<BattlePlunderInfo>& r);

private:
    eBattlePlunderEndCondition _endCondition = eBattlePlunderEndCondition::None;
    int32_t _countdownTimer = 0;
    std::vector<int32_t> _starScoreRequirements;
};

class BattleDefsCollectionInfo {
public:
    const std::vector<InfoRef<BattleInfo>>& battleInfos() const { return _battleInfos; }
    static void Reflect(engine::Reflector<BattleDefsCollectionInfo>& r) {
        r.Name("BattleDefsCollectionInfo")
            .Field("battleInfos", &BattleDefsCollectionInfo::_battleInfos);
    }

private:
    std::vector<InfoRef<BattleInfo>> _battleInfos;
};

}  // namespace varnholt

template <>
struct engine::FieldCodec<varnholt::eBattlePlunderEndCondition> {
    static bool Read(const Value& v, varnholt::eBattlePlunderEndCondition& out, ReadContext& ctx);
};
