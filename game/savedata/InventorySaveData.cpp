/*
 * Holds the player's unlocks, onboarding steps, currencies, reputation and ships, and keeps the
 * ship selection usable. ResetProgress builds the new-player state for both SetDefaults and the
 * version updates, taking the first ship from the services. CleanPlayerUnit later removes
 * undefined ships and picks another selection if the current one has no definition. Acquiring a
 * tag marks the record for saving by itself, while completing an onboarding step leaves that to
 * the caller.
 */
#include "game/savedata/InventorySaveData.h"

#include <algorithm>

#include "game/savedata/ISaveDataServices.h"
#include "game/savedata/SaveMembers.h"

namespace varnholt {

namespace {
const std::string kUnlockTagsKey = "UnlockTagsKey";
const std::string kCompleteOnboardingIdsKey = "CompleteOnboardingIdsKey";
const std::string kCurrenciesKey = "CurrenciesKey";
const std::string kReputationLevelKey = "ReputationLevelKey";
const std::string kReputationXpKey = "ReputationXpKey";
const std::string kReputationLevelRewardClaimedKey = "ReputationLevelRewardClaimedKey";
const std::string kCurrentUnitIdKey = "CurrentUnitIdKey";
const std::string kUnitsKey = "UnitsKey";

// Empty when no services are installed, so a record constructed that early starts with no
// selection and no ships.
std::string FirstUnitId() {
    ISaveDataServices* services = SaveDataServices::current();
    return services ? services->GetFirstUnitUserId() : std::string();
}

bool Holds(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}
}  // namespace

bool InventorySaveData::AcquireUnlockTag(const std::string& tag) {
    if (IsUnlockTagAcquired(tag)) return false;
    unlockTags.push_back(tag);
    MarkForSave();
    return true;
}

bool InventorySaveData::IsUnlockTagAcquired(const std::string& tag) const {
    return Holds(unlockTags, tag);
}

void InventorySaveData::MarkOnboardingStepComplete(const std::string& onboardingId) {
    if (ISaveDataServices* services = SaveDataServices::current())
        services->SendOnboardingStepComplete(onboardingId);
    if (!IsOnboardingStepMarkedComplete(onboardingId))
        completeOnboardingIds.push_back(onboardingId);
}

bool InventorySaveData::IsOnboardingStepMarkedComplete(const std::string& onboardingId) const {
    return Holds(completeOnboardingIds, onboardingId);
}

// Ships without a definition are passed over even when the id matches. The pointer refers into the
// vector and must not outlive a change to the list.
InventoryUnitData* InventorySaveData::GetUnitData(const std::string& unitId) {
    for (InventoryUnitData& unit : units)
        if (unit.IsValid() && unit.id() == unitId) return &unit;
    return nullptr;
}

void InventorySaveData::CleanPlayerUnit() {
    ISaveDataServices* services = SaveDataServices::current();
    // With no services no definition can be looked up, and going on could erase ships that are
    // perfectly good.
    if (!services) return;
    // Backward order keeps the indexes still to be visited correct after an erase.
    for (size_t i = units.size(); i-- > 0;)
        if (!units[i].IsValid()) units.erase(units.begin() + i);
    // A selection that still has a definition is kept, whatever was erased above.
    if (services->GetUnitUserInfo(currentUnitId)) return;
    if (units.empty()) {
        // No ship survived, so the player gets the first one of the table again; an empty table
        // leaves both the selection and the list empty.
        currentUnitId = services->GetFirstUnitUserId();
        if (!currentUnitId.empty()) units.emplace_back(currentUnitId);
    } else {
        // Falls back to the last ship left: with "brig", "ketch" and an undefined, selected
        // "sloop", the sloop is erased and "ketch" becomes current.
        currentUnitId = units.back().id();
    }
}

void InventorySaveData::ResetProgress() {
    unlockTags.clear();
    reputationLevel = 1;
    reputationXp = 0;
    reputationLevelRewardClaimed.clear();
    currentUnitId = FirstUnitId();
    units.clear();
    // Without a unit table there is no first ship to own.
    if (!currentUnitId.empty()) units.emplace_back(currentUnitId);
}

void InventorySaveData::SetDefaults() {
    SaveData::SetDefaults();
    completeOnboardingIds.clear();
    currencies.clear();
    // Runs after the two lists it does not touch are cleared, which together covers every stored
    // member of this class.
    ResetProgress();
}

template <class Self, class Io>
void InventorySaveData::Members(Self& self, Io io) {
    io(kUnlockTagsKey, self.unlockTags);
    io(kCompleteOnboardingIdsKey, self.completeOnboardingIds);
    io(kCurrenciesKey, self.currencies);
    io(kReputationLevelKey, self.reputationLevel);
    io(kReputationXpKey, self.reputationXp);
    io(kReputationLevelRewardClaimedKey, self.reputationLevelRewardClaimed);
    io(kCurrentUnitIdKey, self.currentUnitId);
    io(kUnitsKey, self.units);
}

void InventorySaveData::SerializeValues(SerializationWriter& writer) const {
    SaveData::SerializeValues(writer);
    Members(*this, MemberWriter(writer));
}

void InventorySaveData::DeserializeValues(SerializationReader& reader) {
    SaveData::DeserializeValues(reader);
    Members(*this, MemberReader(reader));
}

void InventorySaveData::UpdateToVersion(int32_t version) {
    // Both steps do the same full reset, so running one after the other ends in the same state as
    // running one.
    if (version == 2 || version == 3) ResetProgress();
}

}  // namespace varnholt
