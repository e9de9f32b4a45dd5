// The root of the unit definitions (the asset "UnitDefsInfo").
#pragma once

#include <string>
#include <vector>

#include "engine/assets/fwd.h"
#include "game/defs/InfoDictionary.h"
#include "game/defs/UnitEnums.h"
#include "game/defs/UnitInfos.h"

namespace varnholt {

class UnitDefsUserInfo {
public:
    const UnitGeneralUserStatValues& stats() const { return _stats; }
    // In authored order: the shipyard's order, and "first" wherever units are searched.
    const std::vector<InfoRef<UnitUserInfo>>& unitInfos() const { return _unitInfos; }
    const std::vector<InfoRef<UnitWeaponUserInfo>>& weaponInfos() const { return _weaponInfos; }
    const std::vector<InfoRef<UnitSpecialUserInfo>>& specialInfos() const { return _specialInfos; }

    const UnitUserInfo* GetUnitInfo(const std::string& unitId) const;
    const UnitWeaponUserInfo* GetWeaponInfo(const std::string& weaponId) const;
    const UnitSpecialUserInfo* GetSpecialInfo(const std::string& specialId) const;
    bool IsUnitIdValid(const std::string& unitId) const { return GetUnitInfo(unitId) != nullptr; }
    bool IsUnitLocked(const std::string& unitId) const;

    eUnitUserAvailabilityStatus GetUnitAvailabilityStatus(const std::string& unitId) const;
    eUnitUserLevelAvailabilityStatus GetUnitLevelAvailabilityStatus(const std::string& unitId,
                                                                    int level) const;
    eUnitStatUserAvailabilityStatus GetUnitStatLevelAvailabilityStatus(const std::string& unitId,
                                                                       eUnitPlayerStatType statType,
                                                                       int statLevel) const;
    // The first ship in order neither locked nor bought; empty when none.
    std::string GetFirstUnlockedButNotPurchasedUnitId() const;
    const UnitUserLevelInfo* GetUnitLevelInfo(const std::string& unitId, int level) const;
    const UnitStatLevelInfo* GetUnitStatLevelInfo(const std::string& unitId,
                                                  eUnitPlayerStatType statType,
                                                  int statLevel) const;

    static void Reflect(engine::Reflector<UnitDefsUserInfo>& r);

private:
    UnitGeneralUserStatValues _stats;
    std::vector<InfoRef<UnitUserInfo>> _unitInfos;
    std::vector<InfoRef<UnitWeaponUserInfo>> _weaponInfos;
    std::vector<InfoRef<UnitSpecialUserInfo>> _specialInfos;
};

class UnitDefsNpcInfo {
public:
    // Player's reputation level -> NPC base level; keys 0 .. N-1.
    const SerializedDictionary<int32_t, int32_t>& npcLevelBalancing() const {
        return _npcLevelBalancing;
    }
    // The value for the player's reputation level; past the table its last key, at or below 0
    // key 0. 1 when the table is empty.
    int GetNpcBalancedLevel() const;
    int GetNpcBalancedLevel(int reputationLevel) const;

    static void Reflect(engine::Reflector<UnitDefsNpcInfo>& r);

private:
    InfoDictionary<int32_t, int32_t> _npcLevelBalancing;
};

class UnitDefsInfo {
public:
    const UnitDefsUserInfo& user() const { return _user; }
    const UnitDefsNpcInfo& npc() const { return _npc; }

    static void Reflect(engine::Reflector<UnitDefsInfo>& r);

private:
    UnitDefsUserInfo _user;
    UnitDefsNpcInfo _npc;
};

}  // namespace varnholt
