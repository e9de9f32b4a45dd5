// "Inventory.dat": unlock tags, onboarding steps, currencies, reputation and ships.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/savedata/InventoryCurrencyData.h"
#include "game/savedata/InventoryUnitData.h"
#include "game/savedata/SaveDataFile.h"

namespace varnholt {

class InventorySaveData : public SaveDataFile<InventorySaveData> {
public:
    static inline const std::string kFileName = "Inventory.dat";

    InventorySaveData() { SetDefaults(); }

    std::vector<std::string> unlockTags;
    std::vector<std::string> completeOnboardingIds;
    std::vector<InventoryCurrencyData> currencies;
    int32_t reputationLevel = 1;
    int32_t reputationXp = 0;
    std::vector<int32_t> reputationLevelRewardClaimed;
    std::string currentUnitId;  // the selected ship
    std::vector<InventoryUnitData> units;

    // False when held already; otherwise adds it and marks the record.
    bool AcquireUnlockTag(const std::string& tag);
    bool IsUnlockTagAcquired(const std::string& tag) const;
    // Sends "Onboarding Step Complete" on every call, then adds the id once. Does not mark.
    void MarkOnboardingStepComplete(const std::string& onboardingId);
    bool IsOnboardingStepMarkedComplete(const std::string& onboardingId) const;
    InventoryUnitData* GetUnitData(const std::string& unitId);
    // Drops ships without a definition and repairs the selection.
    void CleanPlayerUnit();

    std::string className() const override { return "InventorySaveData"; }
    int32_t _targetVersionID() const override { return 3; }
    void SetDefaults() override;
    void SerializeValues(SerializationWriter& writer) const override;
    void DeserializeValues(SerializationReader& reader) override;
    void UpdateToVersion(int32_t version) override;
    void Clean() override { CleanPlayerUnit(); }

private:
    // The stored members, each key once, for both directions.
    template <class Self, class Io>
    static void Members(Self& self, Io io);
    // Reputation, unlocks and ships back to a new player's; currencies and onboarding stay.
    void ResetProgress();
};

}  // namespace varnholt
