/*
 * Owns the loaded unit definitions and answers questions about them in the light of the player's
 * progress. LoadInfos fills the static table, info() hands out a reference to it, and the finders
 * search its lists by id. The availability methods combine the authored levels, requirements and
 * costs with InventoryDefs and the save data. They test conditions in a fixed order and return the
 * first that applies, so reordering the tests changes the status reported when several hold at
 * once.
 */
#include "game/defs/UnitDefs.h"

#include "game/app/DebugEx.h"
#include "game/app/DebugLoggerChannels.h"
#include "game/defs/DefsServices.h"
#include "game/defs/InventoryDefs.h"
#include "game/defs/RequirementInfos.h"
#include "game/savedata/InventorySaveData.h"

namespace varnholt {

namespace {
// A linear search that skips null references. When an id occurs twice, the earlier entry wins. The
// result points to the referenced definition and is not owned by the caller.
template <class T>
const T* FirstWithId(const std::vector<InfoRef<T>>& infos, const std::string& id) {
    for (const auto& ref : infos)
        if (const T* info = ref.get(); info && info->id() == id) return info;
    return nullptr;
}
}  // namespace

bool UnitDefs::LoadInfos() {
    // The former table is kept alive rather than destroyed, so references and pointers already
    // obtained from it survive a reload. They refer to the old definitions, though, until they are
    // fetched again.
    if (_info) _retired.push_back(std::move(_info));
    _info = std::make_unique<UnitDefsInfo>();
    auto text = AssetLoader::LoadAssetHandle<engine::TextAsset>(kInfoAddress);
    if (!text) {
        DebugEx::LogError(DebugLoggerChannels::kGeneral,
                          "Definition table '" + kInfoAddress + "' is missing");
        return false;
    }
    bool ok = engine::ReadJsonValue(text->json, text->path(), *_info);
    // A failed read may have filled some fields, so the table is replaced by a fresh one. The
    // former definitions are not brought back.
    if (!ok) _info = std::make_unique<UnitDefsInfo>();
    return ok;
}

const UnitDefsInfo& UnitDefs::info() {
    // Creates the empty table on first use, so callers get a valid reference even before loading;
    // a later LoadInfos retires this one too.
    if (!_info) _info = std::make_unique<UnitDefsInfo>();
    return *_info;
}

// Destroys the current and all retired tables, so no reference or pointer obtained from any of
// them may be used afterwards.
void UnitDefs::ClearInfos() {
    _info.reset();
    _retired.clear();
}

const UnitUserInfo* UnitDefsUserInfo::GetUnitInfo(const std::string& unitId) const {
    return FirstWithId(_unitInfos, unitId);
}
const UnitWeaponUserInfo* UnitDefsUserInfo::GetWeaponInfo(const std::string& weaponId) const {
    return FirstWithId(_weaponInfos, weaponId);
}
const UnitSpecialUserInfo* UnitDefsUserInfo::GetSpecialInfo(const std::string& specialId) const {
    return FirstWithId(_specialInfos, specialId);
}

bool UnitDefsUserInfo::IsUnitLocked(const std::string& unitId) const {
    const UnitUserInfo* unit = GetUnitInfo(unitId);
    const UnitUserUnlockInfo* unlock = unit ? unit->unlockInfo() : nullptr;
    // A unit that is unknown or has no unlock info counts as not locked.
    return unlock && !RequirementInfo::AreAllRequirementsMet(&unlock->unlockRequirements);
}

eUnitUserAvailabilityStatus UnitDefsUserInfo::GetUnitAvailabilityStatus(
    const std::string& unitId) const {
    // Ownership is tested before the lock, so a bought ship stays selectable even if its unlock
    // requirements are not met now.
    if (InventoryDefs::IsUnitPurchased(unitId)) {
        InventorySaveData* inventory = DefsServices::inventory();
        return inventory && inventory->currentUnitId == unitId
                   ? eUnitUserAvailabilityStatus::Selected
                   : eUnitUserAvailabilityStatus::Selectable;
    }
    if (IsUnitLocked(unitId)) return eUnitUserAvailabilityStatus::Locked;
    return eUnitUserAvailabilityStatus::Purchasable;
}

eUnitUserLevelAvailabilityStatus UnitDefsUserInfo::GetUnitLevelAvailabilityStatus(
    const std::string& unitId, int level) const {
    const UnitUserInfo* unit = GetUnitInfo(unitId);
    const UnitUserUnlockInfo* unlock = unit ? unit->unlockInfo() : nullptr;
    // Without unlock info the maximum is 0, so any level from 1 up returns MaxLevel on the next
    // line and does not reach the use of unlock further down.
    int levelMax = unlock ? unlock->GetLevelMax() : 0;
    if (level > levelMax) return eUnitUserLevelAvailabilityStatus::MaxLevel;
    if (!InventoryDefs::IsUnitPurchased(unitId))
        return IsUnitLocked(unitId) ? eUnitUserLevelAvailabilityStatus::UnitLocked
                                    : eUnitUserLevelAvailabilityStatus::UnitNotAcquired;
    // Levels at or below the owned one count as acquired: with level 3 owned, levels 1 to 3 all
    // do.
    if (InventoryDefs::GetUnitLevel(unitId) >= level)
        return eUnitUserLevelAvailabilityStatus::Acquired;
    const UnitUserLevelInfo* levelInfo = unlock->GetLevelInfo(level);
    if (!levelInfo) return eUnitUserLevelAvailabilityStatus::None;  // level below 1
    // The reputation lock is tested before the price, so a level that is both locked and too
    // expensive is reported as locked.
    if (levelInfo->IsLocked()) return eUnitUserLevelAvailabilityStatus::ReputationLevelLocked;
    return InventoryDefs::IsTakeable(levelInfo->acquireCostInfo.get())
               ? eUnitUserLevelAvailabilityStatus::Purchasable
               : eUnitUserLevelAvailabilityStatus::NotAffordable;
}

eUnitStatUserAvailabilityStatus UnitDefsUserInfo::GetUnitStatLevelAvailabilityStatus(
    const std::string& unitId, eUnitPlayerStatType statType, int statLevel) const {
    const UnitUserInfo* unit = GetUnitInfo(unitId);
    // An unknown unit also answers MaxLevel, and this return guarantees that unit is not null
    // below.
    if (!unit || statLevel > unit->GetStatLevelMax(statType))
        return eUnitStatUserAvailabilityStatus::MaxLevel;
    if (!InventoryDefs::IsUnitPurchased(unitId))
        return IsUnitLocked(unitId) ? eUnitStatUserAvailabilityStatus::UnitLocked
                                    : eUnitStatUserAvailabilityStatus::UnitNotAcquired;
    if (InventoryDefs::GetUnitStatLevel(unitId, statType) >= statLevel)
        return eUnitStatUserAvailabilityStatus::Acquired;
    const UnitStatLevelInfo* entry = unit->GetStatLevelInfo(statType, statLevel);
    if (!entry) return eUnitStatUserAvailabilityStatus::None;
    // A stat level can demand a minimum level of the ship itself: an entry requiring unit level 4
    // stays locked at level 3, whatever the player can afford.
    if (InventoryDefs::GetUnitLevel(unitId) < entry->requirementUnitLevel)
        return eUnitStatUserAvailabilityStatus::UnitLevelLocked;
    return InventoryDefs::IsTakeable(entry->acquireCostInfo.get())
               ? eUnitStatUserAvailabilityStatus::Purchasable
               : eUnitStatUserAvailabilityStatus::NotAffordable;
}

std::string UnitDefsUserInfo::GetFirstUnlockedButNotPurchasedUnitId() const {
    // Locks and purchases are evaluated anew on each call, so the answer can change as soon as
    // progress or ownership does.
    for (const auto& ref : _unitInfos)
        if (const UnitUserInfo* unit = ref.get())
            if (!IsUnitLocked(unit->id()) && !InventoryDefs::IsUnitPurchased(unit->id()))
                return unit->id();
    return {};
}

const UnitUserLevelInfo* UnitDefsUserInfo::GetUnitLevelInfo(const std::string& unitId,
                                                            int level) const {
    const UnitUserInfo* unit = GetUnitInfo(unitId);
    const UnitUserUnlockInfo* unlock = unit ? unit->unlockInfo() : nullptr;
    return unlock ? unlock->GetLevelInfo(level) : nullptr;
}

const UnitStatLevelInfo* UnitDefsUserInfo::GetUnitStatLevelInfo(const std::string& unitId,
                                                                eUnitPlayerStatType statType,
                                                                int statLevel) const {
    const UnitUserInfo* unit = GetUnitInfo(unitId);
    return unit ? unit->GetStatLevelInfo(statType, statLevel) : nullptr;
}

int UnitDefsNpcInfo::GetNpcBalancedLevel() const {
    InventorySaveData* inventory = DefsServices::inventory();
    // Without an inventory the lookup uses reputation level 1.
    return GetNpcBalancedLevel(inventory ? inventory->reputationLevel : 1);
}

int UnitDefsNpcInfo::GetNpcBalancedLevel(int reputationLevel) const {
    int32_t value = 1;
    if (_npcLevelBalancing.TryGetValue(reputationLevel, value)) return value;
    // Relies on keys running from 0 without gaps, which makes Count() - 1 the last key. With 5
    // entries, reputation level 9 misses and falls back to key 4, while level -2 falls back to key
    // 0. For an empty table the second lookup misses too, and the result is 1.
    int32_t key = reputationLevel > 0 ? _npcLevelBalancing.Count() - 1 : 0;
    if (_npcLevelBalancing.TryGetValue(key, value)) return value;
    return 1;
}

}  // namespace varnholt
