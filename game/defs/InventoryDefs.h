// The one place where the player's possessions change: currencies, reputation, ships with
// their levels and stat levels, and unlock tags. Reads and writes the inventory save record
// (through DefsServices) and marks it for saving; raises the change events.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "game/defs/CurrencyInfo.h"
#include "game/defs/IInventoryEntryInfo.h"
#include "game/defs/InfoTable.h"
#include "game/defs/ReputationLevelInfo.h"
#include "game/defs/UnlockTagInfo.h"

namespace varnholt {

class InventoryCurrencyData;
class InventoryUnitData;

class InventoryDefs {
public:
    static inline const std::string kCurrencyGoldId = "CurrencyGold";
    static inline const std::string kUnlockTagInfoAddress = "UnlockTagInfo";
    static inline const std::string kCurrencyInfoAddress = "CurrencyInfo";
    static inline const std::string kReputationLevelInfoAddress = "ReputationLevelInfo";

    // Unlock tags, currencies, then reputation levels.
    static void LoadInfos();
    // Once after every table is loaded: runs the set-up steps others registered (the top bar
    // subscribes its handlers there).
    static void SetUp();
    static void AddSetUpStep(std::function<void()> step) { _setUpSteps.push_back(std::move(step)); }
    static void ClearInfos();

    static const std::vector<std::string>& unlockTagIds() { return _unlockTags.ids(); }
    static const std::vector<std::string>& currencyIds() { return _currencies.ids(); }
    static const std::vector<int32_t>& reputationLevels() { return _reputationLevels; }

    // ---- giving and taking
    static RewardData GiveReward(const RewardInfo& rewardInfo, eInventoryEntrySource source);
    static std::optional<std::vector<InventoryEntryData>> GiveEntries(
        const InventoryEntryInfoList* entryInfos, eInventoryEntrySource source);
    static InventoryEntryData GiveEntry(const IInventoryEntryInfo& entryInfo,
                                        eInventoryEntrySource source);
    static bool IsTakeable(const InventoryEntryInfoList* entryInfos);
    static bool IsTakeable(const IInventoryEntryInfo* entryInfo);
    static std::optional<std::vector<std::optional<InventoryEntryData>>> TakeEntries(
        const InventoryEntryInfoList* entryInfos, eInventoryEntrySource source);
    static std::optional<InventoryEntryData> TakeEntry(const IInventoryEntryInfo* entryInfo,
                                                       eInventoryEntrySource source);

    // ---- unlock tags
    static const UnlockTagInfo* GetUnlockTagInfo(const std::string& id) {
        return _unlockTags.Get(id);
    }
    static void AcquireUnlockTag(const std::string& tag);
    static bool IsUnlockTagAcquired(const std::string& tag);

    // ---- currencies
    static const CurrencyInfo* GetCurrencyInfo(const std::string& id) {
        return _currencies.Get(id);
    }
    static InventoryCurrencyData* GetCurrencyData(const std::string& id);
    static int32_t GetCurrencyDataAmount(const std::string& id);
    // Adds `amount` clamped so the held amount stays within 0 .. hardCap; returns the change
    // applied. An unknown currency changes nothing (warning) and answers 0.
    static int32_t AlterCurrencyAmount(const std::string& id, int32_t amount);
    static void TrackCurrencyAnalytics();

    // ---- ships
    static InventoryUnitData* GetUnitData(const std::string& unitId);
    static bool IsUnitPurchased(const std::string& unitId);
    static bool IsUnitPurchased(const std::string& unitId, InventoryUnitData*& unitData);
    // The Acquire calls pay the price and hand the purchase over; false, and nothing changes,
    // when the price cannot be paid in full (or the ship is owned already).
    static bool AcquireUnit(const std::string& unitId, eInventoryEntrySource source);
    static void EquipUnit(const std::string& unitId);
    // 1 for a ship not bought.
    static int GetUnitLevel(const std::string& unitId);
    static bool AcquireUnitLevel(const std::string& unitId, int level,
                                 eInventoryEntrySource source);
    // 1 for a ship not bought or a stat without an entry.
    static int GetUnitStatLevel(const std::string& unitId, eUnitPlayerStatType statType);
    static bool AcquireUnitStatLevel(const std::string& unitId, eUnitPlayerStatType statType,
                                     int level, eInventoryEntrySource source);
    static bool IsAnyAvailableUnitPurchaseOrUpgradeAffordable();

    // ---- reputation
    static const ReputationLevelInfo* GetReputationLevelInfo(int level);
    static eReputationRewardClaimState GetReputationLevelClaimType(int level);
    static void ApplyReputationXp(int xp);
    static std::optional<RewardData> ClaimReputationLevelRewards(int level,
                                                                 eInventoryEntrySource source);
    static void TrackReputationLevelAnalytics();

    // ---- events
    static inline engine::Event<const std::string&> tagSetEvent;
    // (id, oldAmount, newAmount)
    static inline engine::Event<const std::string&, int, int> currencyChangedEvent;
    // (oldLevelAmount, newLevelAmount, oldXpAmount, newXpAmount)
    static inline engine::Event<int, int, int, int> reputationXpIncreasedEvent;

private:
    static inline InfoTable<UnlockTagInfo> _unlockTags;
    static inline InfoTable<CurrencyInfo> _currencies;
    static inline std::vector<int32_t> _reputationLevels;
    static inline std::unordered_map<int32_t, const ReputationLevelInfo*> _reputationLevelInfos;
    static inline std::vector<std::unique_ptr<ReputationLevelInfo>> _reputationRecords, _retired;
    static inline std::vector<std::function<void()>> _setUpSteps;
};

}  // namespace varnholt
