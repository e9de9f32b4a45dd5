// Sections: Giving and taking, Unlock tags, Currencies, Ships, Reputation.
#include "game/defs/InventoryDefs.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "game/app/DebugEx.h"
#include "game/app/DebugLoggerChannels.h"
#include "game/defs/DefsServices.h"
#include "game/defs/InventoryEntryInfos.h"
#include "game/defs/UnitDefs.h"
#include "game/savedata/InventorySaveData.h"

namespace varnholt {

namespace {
// The stats tried for an owned ship when looking for an affordable upgrade; the first match ends
// the search.
constexpr eUnitPlayerStatType kStatOrder[] = {
    eUnitPlayerStatType::Movement, eUnitPlayerStatType::Health, eUnitPlayerStatType::Attack};
}  // namespace

// Unlock tags and currencies go through InfoTable. Reputation levels are keyed by number instead
// of a string id, so the same replace-and-retire procedure is written out here for them.
void InventoryDefs::LoadInfos() {
    _unlockTags.Load(kUnlockTagInfoAddress,
                     [](const UnlockTagInfo& info) -> const std::string& { return info.id; });
    _currencies.Load(kCurrencyInfoAddress,
                     [](const CurrencyInfo& info) -> const std::string& { return info.id; });

    // Earlier records are parked rather than freed, because other code may still hold pointers to
    // them.
    for (auto& record : _reputationRecords) _retired.push_back(std::move(record));
    _reputationRecords.clear();
    _reputationLevels.clear();
    _reputationLevelInfos.clear();
    // The new table is built in locals and moved into the members once it has passed the checks.
    // With levels 1, 2, 2 the third emplace fails and the function returns, leaving the reputation
    // table empty rather than half filled.
    std::vector<std::unique_ptr<ReputationLevelInfo>> records;
    if (!ReadInfoArray(kReputationLevelInfoAddress, records)) return;
    std::vector<int32_t> levels;
    std::unordered_map<int32_t, const ReputationLevelInfo*> infos;
    for (const auto& record : records) {
        if (!infos.emplace(record->level, record.get()).second) {
            DebugEx::LogError(DebugLoggerChannels::kGeneral,
                              "Definition table '" + kReputationLevelInfoAddress +
                                  "' repeats the level " + std::to_string(record->level));
            return;
        }
        levels.push_back(record->level);
    }
    // Moving the vector moves the owning pointers, not the records, so the raw pointers in infos
    // stay valid.
    _reputationRecords = std::move(records);
    _reputationLevels = std::move(levels);
    _reputationLevelInfos = std::move(infos);
}

// Runs the registered steps in their stored order. It is the last load step, so they can use any
// table loaded before it.
void InventoryDefs::SetUp() {
    for (auto& step : _setUpSteps) step();
}

// Unlike a reload, this frees the retired records too, so no pointer to a tag, currency or
// reputation level may be used afterwards.
void InventoryDefs::ClearInfos() {
    _unlockTags.Clear();
    _currencies.Clear();
    _reputationLevels.clear();
    _reputationLevelInfos.clear();
    _reputationRecords.clear();
    _retired.clear();
}

// [SECTION] Giving and taking

RewardData InventoryDefs::GiveReward(const RewardInfo& rewardInfo, eInventoryEntrySource source) {
    // A reward without entries still gives a RewardData, with nothing appended, because
    // GiveEntries then returns no list.
    RewardData data(&rewardInfo);
    if (auto given = GiveEntries(&rewardInfo.inventoryEntryInfos, source))
        for (auto& entry : *given) data.Append(std::move(entry));
    return data;
}

std::optional<std::vector<InventoryEntryData>> InventoryDefs::GiveEntries(
    const InventoryEntryInfoList* entryInfos, eInventoryEntrySource source) {
    // No result means there was nothing to give. Null entries in a list are skipped, so the output
    // can be shorter than the input and its positions need not match.
    if (!entryInfos || entryInfos->empty()) return std::nullopt;
    std::vector<InventoryEntryData> out;
    out.reserve(entryInfos->size());
    for (const auto& entry : *entryInfos)
        if (entry) out.push_back(GiveEntry(*entry, source));
    return out;
}

InventoryEntryData InventoryDefs::GiveEntry(const IInventoryEntryInfo& entryInfo,
                                            eInventoryEntrySource source) {
    return entryInfo.Give(source);
}

// Tells whether a price can be paid without taking it. A missing list or a null entry counts as no
// price and passes.
bool InventoryDefs::IsTakeable(const InventoryEntryInfoList* entryInfos) {
    if (!entryInfos) return true;
    for (const auto& entry : *entryInfos)
        if (!IsTakeable(entry.get())) return false;
    return true;
}

bool InventoryDefs::IsTakeable(const IInventoryEntryInfo* entryInfo) {
    return !entryInfo || entryInfo->IsTakeable();
}

std::optional<std::vector<std::optional<InventoryEntryData>>> InventoryDefs::TakeEntries(
    const InventoryEntryInfoList* entryInfos, eInventoryEntrySource source) {
    if (!entryInfos || entryInfos->empty()) return std::nullopt;
    std::vector<std::optional<InventoryEntryData>> out;
    out.reserve(entryInfos->size());
    // Each entry keeps its slot, unlike in GiveEntries: a null entry or a kind that cannot be
    // taken leaves an empty optional at the same index.
    for (const auto& entry : *entryInfos) out.push_back(TakeEntry(entry.get(), source));
    return out;
}

std::optional<InventoryEntryData> InventoryDefs::TakeEntry(const IInventoryEntryInfo* entryInfo,
                                                           eInventoryEntrySource source) {
    if (!entryInfo) return std::nullopt;
    return entryInfo->Take(source);
}

// [SECTION] Unlock tags

void InventoryDefs::AcquireUnlockTag(const std::string& tag) {
    InventorySaveData* inventory = DefsServices::inventory();
    // The event depends on the record's answer: when AcquireUnlockTag returns false, listeners
    // hear nothing.
    if (inventory && inventory->AcquireUnlockTag(tag)) tagSetEvent.Invoke(tag);
}

bool InventoryDefs::IsUnlockTagAcquired(const std::string& tag) {
    InventorySaveData* inventory = DefsServices::inventory();
    return inventory && inventory->IsUnlockTagAcquired(tag);
}

// [SECTION] Currencies

InventoryCurrencyData* InventoryDefs::GetCurrencyData(const std::string& id) {
    InventorySaveData* inventory = DefsServices::inventory();
    if (!inventory) return nullptr;
    // Entries whose definition is not found are passed over. The result points into the save
    // record itself, so writing through it changes the save; do not hold it across
    // AlterCurrencyAmount, which may append to this container.
    for (InventoryCurrencyData& data : inventory->currencies)
        if (data.info() && data.id() == id) return &data;
    return nullptr;
}

int32_t InventoryDefs::GetCurrencyDataAmount(const std::string& id) {
    InventoryCurrencyData* data = GetCurrencyData(id);
    return data ? data->amount : 0;
}

// Adds a signed amount and returns the part that was applied, which can be smaller than asked. A
// caller that must have the full sum has to test IsTakeable beforehand.
int32_t InventoryDefs::AlterCurrencyAmount(const std::string& id, int32_t amount) {
    InventorySaveData* inventory = DefsServices::inventory();
    const CurrencyInfo* info = GetCurrencyInfo(id);
    if (!inventory || !info) {
        DebugEx::LogWarning(DebugLoggerChannels::kGeneral,
                            "AlterCurrencyAmount: unknown currency, nothing changes - id: " + id);
        return 0;
    }
    InventoryCurrencyData* data = GetCurrencyData(id);
    // The first change to a currency creates its entry, so an absent entry and an amount of 0 read
    // the same through GetCurrencyDataAmount.
    if (!data) {
        inventory->currencies.emplace_back(id);
        data = &inventory->currencies.back();
    }
    // With 90 held and a cap of 100, adding 25 applies 10 and taking 120 applies -90. With 130
    // held, the upper bound is -30, so even adding 10 ends at 100. The inner max keeps the upper
    // bound from falling below the lower one, which std::clamp requires.
    int64_t old = data->amount;
    // Wide arithmetic: a held amount outside 0 .. hardCap (an edited save) still ends inside.
    int64_t applied =
        std::clamp<int64_t>(amount, -old, std::max<int64_t>(-old, info->hardCap - old));
    data->amount = static_cast<int32_t>(old + applied);
    inventory->MarkForSave();
    TrackCurrencyAnalytics();
    // Sent after the amount is stored, so listeners that read the record see the new value. It is
    // also sent when the applied amount is 0, with old and new equal.
    currencyChangedEvent.Invoke(id, static_cast<int>(old), data->amount);
    return static_cast<int32_t>(applied);
}

// Reports the gold held, whichever currency has just changed.
void InventoryDefs::TrackCurrencyAnalytics() {
    DefsServices::SetUserProperty(AnalyticProperties::kCurrencyGoldKey,
                                  GetCurrencyDataAmount(kCurrencyGoldId));
}

// [SECTION] Ships

InventoryUnitData* InventoryDefs::GetUnitData(const std::string& unitId) {
    InventorySaveData* inventory = DefsServices::inventory();
    return inventory ? inventory->GetUnitData(unitId) : nullptr;
}

// Owning a ship means having a unit record in the save; there is no separate flag.
bool InventoryDefs::IsUnitPurchased(const std::string& unitId) {
    return GetUnitData(unitId) != nullptr;
}

// Also hands out the record, which saves a second lookup; it is set to null when the ship is not
// owned.
bool InventoryDefs::IsUnitPurchased(const std::string& unitId, InventoryUnitData*& unitData) {
    unitData = GetUnitData(unitId);
    return unitData != nullptr;
}

namespace {
// A price the player cannot pay in full buys nothing: taking it anyway would clamp the gold at
// zero and hand the purchase over for what little there was.
template <class Price>
bool CanPay(const Price* price, const std::string& what) {
    // Price is either one entry or a list of entries, and overload resolution picks the matching
    // IsTakeable. Both accept null as nothing to pay.
    if (InventoryDefs::IsTakeable(price)) return true;
    DebugEx::LogWarning(DebugLoggerChannels::kGeneral, "Too little to pay for " + what);
    return false;
}
}  // namespace

// Ownership and price are tested before anything is taken, so a false result leaves the save
// unchanged. A ship without an unlock table has no price to take.
bool InventoryDefs::AcquireUnit(const std::string& unitId, eInventoryEntrySource source) {
    if (IsUnitPurchased(unitId)) {
        // The plain log, not a channel: the line reads the same under every logger.
        engine::Log::Warning(
            "Unit that has already been purchased is trying to be bought again, id: " + unitId);
        return false;
    }
    const UnitUserInfo* unit = UnitDefs::user().GetUnitInfo(unitId);
    const UnitUserUnlockInfo* unlock = unit ? unit->unlockInfo() : nullptr;
    if (unlock && !CanPay(&unlock->acquireCostInfo, "the ship " + unitId)) return false;
    if (unlock) TakeEntries(&unlock->acquireCostInfo, source);
    // The temporary entry may die after this call, since the InventoryEntryData made from it keeps
    // a clone.
    GiveEntry(InventoryEntryUnitInfo(unitId), source);
    return true;
}

void InventoryDefs::EquipUnit(const std::string& unitId) {
    if (InventorySaveData* inventory = DefsServices::inventory()) {
        inventory->currentUnitId = unitId;
        inventory->MarkForSave();
    }
}

// A ship that is not owned reads as level 1, the same base GetUnitStatLevel uses for stats.
int InventoryDefs::GetUnitLevel(const std::string& unitId) {
    InventoryUnitData* unit = GetUnitData(unitId);
    return unit ? unit->level : 1;
}

// Follows check, take, give, report. The price is that of the level being bought, not of the
// current one, and a level without an authored price passes CanPay with null.
bool InventoryDefs::AcquireUnitLevel(const std::string& unitId, int level,
                                     eInventoryEntrySource source) {
    const UnitUserLevelInfo* info = UnitDefs::user().GetUnitLevelInfo(unitId, level);
    const IInventoryEntryInfo* price = info ? info->acquireCostInfo.get() : nullptr;
    if (!CanPay(price, "level " + std::to_string(level) + " of " + unitId)) return false;
    // Must come after CanPay: taking more than is held would be cut down to what is there, and the
    // level would still be given. A null price takes nothing.
    TakeEntry(price, source);
    GiveEntry(InventoryEntryUnitLevelInfo(unitId, level), source);
    DefsServices::SendEvent(AnalyticEvent::kAcquiredUnitLevelKey,
                            {{AnalyticProperties::kUnitIdKey, unitId},
                             {AnalyticProperties::kUnitLevelKey, static_cast<long long>(level)}});
    return true;
}

int InventoryDefs::GetUnitStatLevel(const std::string& unitId, eUnitPlayerStatType statType) {
    InventoryUnitData* unit = GetUnitData(unitId);
    return unit ? unit->GetStatLevel(statType) : 1;
}

// Works like AcquireUnitLevel, with the price found by ship, stat and target level together.
bool InventoryDefs::AcquireUnitStatLevel(const std::string& unitId, eUnitPlayerStatType statType,
                                         int level, eInventoryEntrySource source) {
    const UnitStatLevelInfo* info = UnitDefs::user().GetUnitStatLevelInfo(unitId, statType, level);
    const IInventoryEntryInfo* price = info ? info->acquireCostInfo.get() : nullptr;
    if (!CanPay(price, ToString(statType) + " level " + std::to_string(level) + " of " + unitId))
        return false;
    TakeEntry(price, source);
    GiveEntry(InventoryEntryUnitStatLevelInfo(unitId, statType, level), source);
    DefsServices::SendEvent(
        AnalyticEvent::kAcquiredUnitStatKey,
        {{AnalyticProperties::kUnitIdKey, unitId},
         {AnalyticProperties::kUnitStatTypeKey, ToString(statType)},
         {AnalyticProperties::kUnitStatLevelKey, static_cast<long long>(level)}});
    return true;
}

// Searches the ships for one purchase the player could make now and stops at the first. An owned
// ship is tested for its next level and then its next stat levels; one not owned is tested for its
// lock and its price. Nothing is taken.
bool InventoryDefs::IsAnyAvailableUnitPurchaseOrUpgradeAffordable() {
    const UnitDefsUserInfo& user = UnitDefs::user();
    for (const auto& ref : user.unitInfos()) {
        const UnitUserInfo* unit = ref.get();
        // A reference that does not resolve to a record is skipped, so one faulty ship file does
        // not end the search.
        if (!unit) continue;
        const UnitUserUnlockInfo* unlock = unit->unlockInfo();
        const std::string& id = unit->id();
        if (IsUnitPurchased(id)) {
            // A ship at level 2 is tested against the entry for level 3. At the top there is no
            // such entry, and the null leaves the stats to decide.
            const UnitUserLevelInfo* next =
                unlock ? unlock->GetLevelInfo(GetUnitLevel(id) + 1) : nullptr;
            if (next && !next->IsLocked() && IsTakeable(next->acquireCostInfo.get())) return true;
            for (eUnitPlayerStatType stat : kStatOrder) {
                int statLevel = GetUnitStatLevel(id, stat);
                // A stat at its maximum has no next level to buy. The lock test below needs the
                // ship's id, unlike the one for ship levels.
                if (statLevel >= unit->GetStatLevelMax(stat)) continue;
                const UnitStatLevelInfo* entry = unit->GetStatLevelInfo(stat, statLevel + 1);
                if (entry && !entry->IsLocked(id) && IsTakeable(entry->acquireCostInfo.get()))
                    return true;
            }
        } else if (!user.IsUnitLocked(id) && (!unlock || IsTakeable(&unlock->acquireCostInfo))) {
            return true;
        }
    }
    return false;
}

// [SECTION] Reputation

const ReputationLevelInfo* InventoryDefs::GetReputationLevelInfo(int level) {
    // Null for a level the table does not hold; ApplyReputationXp relies on this to recognise the
    // top level.
    auto it = _reputationLevelInfos.find(level);
    return it == _reputationLevelInfos.end() ? nullptr : it->second;
}

eReputationRewardClaimState InventoryDefs::GetReputationLevelClaimType(int level) {
    InventorySaveData* inventory = DefsServices::inventory();
    if (!inventory) return eReputationRewardClaimState::None;
    const auto& claimed = inventory->reputationLevelRewardClaimed;
    // The claimed list is checked before the level reached, so a paid level does not show as
    // claimable again. At reputation level 4 with nothing claimed, level 3 is Claimable and level
    // 5 is None.
    if (std::find(claimed.begin(), claimed.end(), level) != claimed.end())
        return eReputationRewardClaimState::Claimed;
    if (inventory->reputationLevel >= level) return eReputationRewardClaimState::Claimable;
    return eReputationRewardClaimState::None;
}

// Adds experience and raises the level as often as it suffices. xpRequired is the cost of the step
// into that level, not a running total, and reputationXp holds the progress since the last step.
void InventoryDefs::ApplyReputationXp(int xp) {
    InventorySaveData* inventory = DefsServices::inventory();
    if (!inventory) return;
    const ReputationLevelInfo* next = GetReputationLevelInfo(inventory->reputationLevel + 1);
    if (!next) return;  // the top level takes no experience
    int oldLevel = inventory->reputationLevel;
    int oldXp = inventory->reputationXp;
    // Summed in 64 bits, since the stored value plus the gain could overflow an int.
    int64_t total = int64_t(inventory->reputationXp) + xp;
    // From level 1 with 80 held and 250 gained, the total is 330. If level 2 costs 100 and level 3
    // costs 150, it drops to 230 and then 80, ending at level 3 with 80 left, provided level 4
    // costs more than that.
    while (next && total >= next->xpRequired) {
        total -= next->xpRequired;
        ++inventory->reputationLevel;
        // Runs inside the loop, so a gain that spans several levels reports each of them.
        TrackReputationLevelAnalytics();
        next = GetReputationLevelInfo(inventory->reputationLevel + 1);
        // Reaching the top discards the remainder, in line with the early return above.
        if (!next) total = 0;
    }
    inventory->reputationXp =
        static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
    inventory->MarkForSave();
    // Sent even when the level did not change; listeners compare the two levels to detect a rise.
    reputationXpIncreasedEvent.Invoke(oldLevel, inventory->reputationLevel, oldXp,
                                      inventory->reputationXp);
}

std::optional<RewardData> InventoryDefs::ClaimReputationLevelRewards(int level,
                                                                     eInventoryEntrySource source) {
    InventorySaveData* inventory = DefsServices::inventory();
    const ReputationLevelInfo* info = GetReputationLevelInfo(level);
    if (!inventory || !info) return std::nullopt;
    // A reward already claimed is never paid twice.
    if (GetReputationLevelClaimType(level) == eReputationRewardClaimState::Claimed)
        return std::nullopt;
    // Stays empty unless the reward is paid below, so an empty result does not by itself mean that
    // the claim was refused.
    std::optional<RewardData> kept;
    const auto& entries = info->rewardInfo.inventoryEntryInfos;
    if (!entries.empty() && entries.front()) {
        // The kind of the first entry decides for the whole reward: currency or experience pays
        // out every non-null entry, while another kind pays nothing here and the level is still
        // recorded as claimed.
        eInventoryEntryType first = entries.front()->GetEntryType();
        if (first == eInventoryEntryType::Currency || first == eInventoryEntryType::ReputationXp)
            kept = GiveReward(info->rewardInfo, source);
    }
    auto& claimed = inventory->reputationLevelRewardClaimed;
    // The list is searched again after the reward was given, so the level is entered at most once
    // whatever ran in between.
    if (std::find(claimed.begin(), claimed.end(), level) == claimed.end()) claimed.push_back(level);
    inventory->MarkForSave();
    DefsServices::SendEvent(
        AnalyticEvent::kReputationLevelRewardClaimed,
        {{AnalyticProperties::kReputationLevelKey, static_cast<long long>(level)}});
    return kept;
}

void InventoryDefs::TrackReputationLevelAnalytics() {
    // Reports level 1 when no inventory record is loaded.
    InventorySaveData* inventory = DefsServices::inventory();
    DefsServices::SetUserProperty(AnalyticProperties::kReputationLevelKey,
                                  inventory ? inventory->reputationLevel : 1);
}

}  // namespace varnholt
