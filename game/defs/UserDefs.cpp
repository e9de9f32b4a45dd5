/*
 * Builds the captain records used in a room and keeps the policy flags of the save. A picked bot
 * and the player's own record both get their ship values from WriteEquippedValues, so a bot sails
 * with the weapon, special and levels the player has equipped now. Bots live in one static list,
 * and a pick hands out a raw pointer into it, so a pick changes the stored bot itself. LoadInfos
 * has to run before bots can be picked, and ClearInfos ends the life of every record handed out.
 */
#include "game/defs/UserDefs.h"

#include <algorithm>

#include "game/app/IListExt.h"
#include "game/defs/DefsServices.h"
#include "game/defs/InfoTable.h"
#include "game/defs/InventoryDefs.h"
#include "game/defs/UnitDefs.h"
#include "game/savedata/InventorySaveData.h"
#include "game/savedata/UserSaveData.h"

namespace varnholt {

namespace {
// The seven unit values of the player's equipped ship, on `unitId`'s hull.
bool WriteEquippedValues(UserInfo& user, const std::string& unitId) {
    InventorySaveData* inventory = DefsServices::inventory();
    if (!inventory) return false;
    InventoryUnitData* data = InventoryDefs::GetUnitData(inventory->currentUnitId);
    const UnitUserInfo* equipped = UnitDefs::user().GetUnitInfo(inventory->currentUnitId);
    // Both lookups must succeed before anything is written, so on failure the caller's record is
    // left as it was.
    if (!data || !equipped) return false;
    const UnitWeaponUserInfo* weapon = equipped->weaponInfo();
    const UnitSpecialUserInfo* special = equipped->specialInfo();
    // The attack level goes in as the weapon level and the ship's own level as the special level.
    user.SetUnitValues(unitId, data->GetStatLevel(eUnitPlayerStatType::Health),
                       data->GetStatLevel(eUnitPlayerStatType::Movement),
                       weapon ? weapon->id() : std::string(),
                       data->GetStatLevel(eUnitPlayerStatType::Attack),
                       special ? special->id() : std::string(), data->level);
    return true;
}
}  // namespace

void UserDefs::LoadInfos() {
    // Old bots are parked instead of destroyed, so pointers from earlier picks survive a reload
    // until ClearInfos runs.
    for (auto& bot : _botUserInfos) _retired.push_back(std::move(bot));
    ReadInfoArray(kInfoAddress, _botUserInfos);
}

void UserDefs::ClearInfos() {
    _botUserInfos.clear();
    _retired.clear();
}

bool UserDefs::IsPolicyAccepted(eUserPolicyType type) {
    UserSaveData* user = DefsServices::user();
    if (!user) return false;
    auto it = user->policyAcceptance.find(type);
    return it != user->policyAcceptance.end() && it->second;
}

void UserDefs::AcceptPolicy(eUserPolicyType type) {
    UserSaveData* user = DefsServices::user();
    if (!user) return;
    // Indexing adds the entry when the policy has not been answered before.
    user->policyAcceptance[type] = true;
    user->MarkForSave();
}

std::unique_ptr<UserInfo> UserDefs::GetPlayerUserInfo() {
    UserSaveData* userRecord = DefsServices::user();
    InventorySaveData* inventory = DefsServices::inventory();
    if (!userRecord || !inventory) return nullptr;
    auto user = std::make_unique<UserInfo>();
    user->id = userRecord->id;
    user->username = kPlayerUsername;
    if (!WriteEquippedValues(*user, inventory->currentUnitId)) return nullptr;
    return user;
}

UserInfo* UserDefs::GetRandomBotUserInfo(const std::vector<const UserInfo*>& excludingUserInfos,
                                         const UnitUserInfo* forcedUnitInfo) {
    std::vector<UserInfo*> candidates;
    for (const auto& bot : _botUserInfos)
        if (std::find(excludingUserInfos.begin(), excludingUserInfos.end(), bot.get()) ==
            excludingUserInfos.end())
            candidates.push_back(bot.get());
    if (candidates.empty()) return nullptr;
    // The index must stay below the size, so this relies on Range leaving out its upper bound.
    UserInfo* bot = candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];
    std::string unitId;
    if (forcedUnitInfo) {
        unitId = forcedUnitInfo->id();
    } else {
        const auto& units = UnitDefs::user().unitInfos();
        if (auto pick = IListExt::PickRandom(units))
            if (const UnitUserInfo* unit = pick->get()) unitId = unit->id();
    }
    if (!WriteEquippedValues(*bot, unitId)) return nullptr;
    return bot;
}

bool UserInfo::IsPlayer() const {
    UserSaveData* user = DefsServices::user();
    return user && user->id == id;
}

}  // namespace varnholt
