// The six kinds of inventory entry.
#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/fwd.h"
#include "game/defs/IInventoryEntryInfo.h"

namespace varnholt {

// An amount of one currency, used both as a reward and as a price. It is the only entry kind whose
// IsTakeable can answer true.
class InventoryEntryCurrencyInfo : public IInventoryEntryInfo {
public:
    // Leaves an empty entry whose fields can be filled in afterwards through the names registered
    // in Reflect.
    InventoryEntryCurrencyInfo() = default;
    InventoryEntryCurrencyInfo(std::string currencyId, int32_t amount)
        : currencyId(std::move(currencyId)), amount(amount) {}

    std::string currencyId;
    // Written as a positive number for rewards and prices alike, because Take does the negation.
    int32_t amount = 0;

    // Static so that code holding just a currency id can get the icon without building an entry.
    static std::string GetIconAssetNameStatic(const std::string& currencyId, bool isActivated,
                                              eSize size);

    eInventoryEntryType GetEntryType() const override { return eInventoryEntryType::Currency; }
    std::optional<std::string> GetTitleText() const override;
    std::optional<std::string> GetValueText() const override;
    std::string GetIconAssetName(bool isActivated, eSize size) const override {
        return GetIconAssetNameStatic(currencyId, isActivated, size);
    }
    // Compares against the amount held at the moment of the call, so the answer can be outdated
    // once another entry has been taken.
    bool IsTakeable() const override;
    std::optional<InventoryEntryData> Take(eInventoryEntrySource source) const override;
    InventoryEntryData Give(eInventoryEntrySource source) const override;
    // Changes this entry in place; work on a Clone when the defined entry has to stay intact.
    bool TryCombine(const IInventoryEntryInfo& other) override;
    // Copies the concrete type behind the base pointer, with its fields, so the copy can be
    // combined without touching the original.
    std::unique_ptr<IInventoryEntryInfo> Clone() const override {
        return std::make_unique<InventoryEntryCurrencyInfo>(*this);
    }

    static void Reflect(engine::Reflector<InventoryEntryCurrencyInfo>& r);
};

// Experience towards reputation levels. It can be earned but not spent, which is why taking is
// refused.
class InventoryEntryReputationXpInfo : public IInventoryEntryInfo {
public:
    InventoryEntryReputationXpInfo() = default;
    explicit InventoryEntryReputationXpInfo(int32_t xp) : xp(xp) {}

    // An increment added to the experience so far, unlike the ship and stat levels, which are
    // absolute.
    int32_t xp = 0;

    static std::string GetIconAssetNameStatic(bool isActivated, eSize size);

    eInventoryEntryType GetEntryType() const override { return eInventoryEntryType::ReputationXp; }
    std::optional<std::string> GetTitleText() const override;
    std::optional<std::string> GetValueText() const override;
    std::string GetIconAssetName(bool isActivated, eSize size) const override {
        return GetIconAssetNameStatic(isActivated, size);
    }
    bool IsTakeable() const override { return false; }
    // Answers nullopt and changes nothing, in line with IsTakeable.
    std::optional<InventoryEntryData> Take(eInventoryEntrySource) const override;
    InventoryEntryData Give(eInventoryEntrySource source) const override;
    bool TryCombine(const IInventoryEntryInfo& other) override;
    std::unique_ptr<IInventoryEntryInfo> Clone() const override {
        return std::make_unique<InventoryEntryReputationXpInfo>(*this);
    }

    static void Reflect(engine::Reflector<InventoryEntryReputationXpInfo>& r);
};

// Ownership of one ship. Giving it also equips it, and giving it again adds no second record.
class InventoryEntryUnitInfo : public IInventoryEntryInfo {
public:
    InventoryEntryUnitInfo() = default;
    explicit InventoryEntryUnitInfo(std::string unitId) : unitId(std::move(unitId)) {}

    // Key of the ship in the user table, the texts and the save record, so one spelling has to
    // serve all three.
    std::string unitId;

    eInventoryEntryType GetEntryType() const override { return eInventoryEntryType::Unit; }
    std::optional<std::string> GetTitleText() const override;
    std::optional<std::string> GetValueText() const override;
    // The ship's icon sprite; size and activation do not apply.
    std::string GetIconAssetName(bool isActivated, eSize size) const override;
    bool IsTakeable() const override { return false; }
    std::optional<InventoryEntryData> Take(eInventoryEntrySource) const override;
    InventoryEntryData Give(eInventoryEntrySource source) const override;
    // Two ships cannot be added up, and even the same ship twice stays as two entries.
    bool TryCombine(const IInventoryEntryInfo&) override { return false; }
    std::unique_ptr<IInventoryEntryInfo> Clone() const override {
        return std::make_unique<InventoryEntryUnitInfo>(*this);
    }

    static void Reflect(engine::Reflector<InventoryEntryUnitInfo>& r);
};

// A level for one ship. It changes the ship's existing record and does not create one, so the ship
// itself has to be owned first.
class InventoryEntryUnitLevelInfo : public IInventoryEntryInfo {
public:
    InventoryEntryUnitLevelInfo() = default;
    InventoryEntryUnitLevelInfo(std::string unitId, int32_t unitLevel)
        : unitId(std::move(unitId)), unitLevel(unitLevel) {}

    std::string unitId;
    // The level to reach, not the number of levels to add. The default 0 lies below the 1 reported
    // for a ship not bought.
    int32_t unitLevel = 0;

    eInventoryEntryType GetEntryType() const override { return eInventoryEntryType::UnitLevel; }
    std::optional<std::string> GetTitleText() const override;
    std::optional<std::string> GetValueText() const override;
    std::string GetIconAssetName(bool isActivated, eSize size) const override;
    bool IsTakeable() const override { return false; }
    std::optional<InventoryEntryData> Take(eInventoryEntrySource) const override;
    InventoryEntryData Give(eInventoryEntrySource source) const override;
    // Keeps the higher of two levels for the same ship.
    bool TryCombine(const IInventoryEntryInfo& other) override;
    std::unique_ptr<IInventoryEntryInfo> Clone() const override {
        return std::make_unique<InventoryEntryUnitLevelInfo>(*this);
    }

    static void Reflect(engine::Reflector<InventoryEntryUnitLevelInfo>& r);
};

// A level for one stat of one ship, stored in that ship's record. It has no title, value text or
// icon, so code that displays entries has to cope with the empty answers.
class InventoryEntryUnitStatLevelInfo : public IInventoryEntryInfo {
public:
    InventoryEntryUnitStatLevelInfo() = default;
    InventoryEntryUnitStatLevelInfo(std::string unitId, eUnitPlayerStatType statType,
                                    int32_t statLevel)
        : unitId(std::move(unitId)), statType(statType), statLevel(statLevel) {}

    std::string unitId;
    // None until set; together with the ship id it decides which stored level is replaced.
    eUnitPlayerStatType statType = eUnitPlayerStatType::None;
    // The level to reach, as with ship levels, so giving the same entry twice has the same effect
    // as giving it once.
    int32_t statLevel = 0;

    eInventoryEntryType GetEntryType() const override { return eInventoryEntryType::UnitStatLevel; }
    std::optional<std::string> GetTitleText() const override { return std::nullopt; }
    std::optional<std::string> GetValueText() const override { return std::nullopt; }
    std::string GetIconAssetName(bool, eSize) const override { return {}; }
    bool IsTakeable() const override { return false; }
    std::optional<InventoryEntryData> Take(eInventoryEntrySource) const override;
    InventoryEntryData Give(eInventoryEntrySource source) const override;
    bool TryCombine(const IInventoryEntryInfo& other) override;
    std::unique_ptr<IInventoryEntryInfo> Clone() const override {
        return std::make_unique<InventoryEntryUnitStatLevelInfo>(*this);
    }

    static void Reflect(engine::Reflector<InventoryEntryUnitStatLevelInfo>& r);
};

// Acquires one unlock tag. The tag's definition supplies the icon and decides between the building
// and the default title.
class InventoryEntryUnlockTagInfo : public IInventoryEntryInfo {
public:
    InventoryEntryUnlockTagInfo() = default;
    explicit InventoryEntryUnlockTagInfo(std::string tagId) : tagId(std::move(tagId)) {}

    // Looked up in the InventoryDefs tag table for display, and handed to AcquireUnlockTag as it
    // is when given.
    std::string tagId;

    eInventoryEntryType GetEntryType() const override { return eInventoryEntryType::UnlockTag; }
    std::optional<std::string> GetTitleText() const override;
    std::optional<std::string> GetValueText() const override;
    std::string GetIconAssetName(bool isActivated, eSize size) const override;
    bool IsTakeable() const override { return false; }
    std::optional<InventoryEntryData> Take(eInventoryEntrySource) const override;
    InventoryEntryData Give(eInventoryEntrySource source) const override;
    // A tag has no amount to add to, so entries stay separate even for the same tag.
    bool TryCombine(const IInventoryEntryInfo&) override { return false; }
    std::unique_ptr<IInventoryEntryInfo> Clone() const override {
        return std::make_unique<InventoryEntryUnlockTagInfo>(*this);
    }

    static void Reflect(engine::Reflector<InventoryEntryUnlockTagInfo>& r);
};

}  // namespace varnholt
