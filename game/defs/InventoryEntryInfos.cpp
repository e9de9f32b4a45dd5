/*
 * Carries out what each kind of inventory entry does: its texts and icon, and above all giving,
 * taking and merging it. Currency, reputation experience and unlock tags change through
 * InventoryDefs, while ships, ship levels and stat levels write to the save record directly and
 * mark it for saving here. Give answers an InventoryEntryData that pairs the entry with the amount
 * changed, and that result can later make its own display text. Currency is the one kind that can
 * be taken; the others answer nullopt. A ship has to be given before its levels, since a level
 * without a ship record changes nothing.
 */
#include "game/defs/InventoryEntryInfos.h"

#include "engine/assets/reflection.h"
#include "engine/core/log.h"
#include "game/app/TextFormat.h"
#include "game/defs/DefsServices.h"
#include "game/defs/InventoryDefs.h"
#include "game/defs/TextDefs.h"
#include "game/defs/UnitDefs.h"
#include "game/savedata/InventorySaveData.h"

namespace varnholt {

// Declared by hand because the header its definition needs clashes with the save records included
// here. The signature has to match the definition in InventoryNumberText.cpp, or the program fails
// to link.
std::string InventoryNumberText(int value);

// Currency and experience show what was really applied, not what the entry asked for: a reward of
// 100 gold of which 50 fitted under the cap reads "+50". Other kinds have no meaningful sum, so
// the entry's own text is used.
std::optional<std::string> InventoryEntryData::GetValueText() const {
    switch (_info->GetEntryType()) {
        case eInventoryEntryType::Currency:
        case eInventoryEntryType::ReputationXp: return TextFormat::Format("+{0}", {_amountChanged});
        default: return _info->GetValueText();
    }
}

// [SECTION] Currency

std::string InventoryEntryCurrencyInfo::GetIconAssetNameStatic(const std::string& currencyId,
                                                               bool isActivated, eSize size) {
    // The icon name is built from the id, so "CurrencyGold" asks for "IconCurrencyGold". A new
    // currency needs an icon resource named this way.
    return ResourceDefs::GetIconResourceName("Icon" + currencyId, isActivated, size);
}
std::optional<std::string> InventoryEntryCurrencyInfo::GetTitleText() const {
    return TextDefs::GetText(eTextType::Currency, currencyId, "Name");
}
// The amount the entry is defined with, without a sign; the result of a Give shows the applied
// change instead.
std::optional<std::string> InventoryEntryCurrencyInfo::GetValueText() const {
    return InventoryNumberText(amount);
}
// Holding exactly the amount is enough: 50 held covers a price of 50, 49 does not.
bool InventoryEntryCurrencyInfo::IsTakeable() const {
    return InventoryDefs::GetCurrencyDataAmount(currencyId) >= amount;
}
// Does not check IsTakeable itself. The change is clamped at zero, so taking 50 from 30 held
// removes 30 and reports -30; a caller that needs full payment has to ask IsTakeable first.
std::optional<InventoryEntryData> InventoryEntryCurrencyInfo::Take(
    eInventoryEntrySource source) const {
    int32_t applied = InventoryDefs::AlterCurrencyAmount(currencyId, -amount);
    return InventoryEntryData(*this, applied, source);
}
// The result holds the clamped change: with 950 held and a hard cap of 1000, giving 100 reports
// 50.
InventoryEntryData InventoryEntryCurrencyInfo::Give(eInventoryEntrySource source) const {
    return InventoryEntryData(*this, InventoryDefs::AlterCurrencyAmount(currencyId, amount),
                              source);
}
// True means the other entry's amount is now part of this one, so the caller must not give both.
// Entries of another kind or another currency are refused and leave this one unchanged.
bool InventoryEntryCurrencyInfo::TryCombine(const IInventoryEntryInfo& other) {
    auto* o = dynamic_cast<const InventoryEntryCurrencyInfo*>(&other);
    if (!o || o->currencyId != currencyId) return false;
    amount += o->amount;
    return true;
}

// [SECTION] Reputation experience

std::string InventoryEntryReputationXpInfo::GetIconAssetNameStatic(bool isActivated, eSize size) {
    return ResourceDefs::GetIconResourceName("IconReputation", isActivated, size);
}
std::optional<std::string> InventoryEntryReputationXpInfo::GetTitleText() const {
    return TextDefs::GetText(eTextType::General, eTextGeneral::Shared, "ReputationXpTitle");
}
std::optional<std::string> InventoryEntryReputationXpInfo::GetValueText() const {
    return InventoryNumberText(xp);
}
std::optional<InventoryEntryData> InventoryEntryReputationXpInfo::Take(
    eInventoryEntrySource) const {
    return std::nullopt;
}
// ApplyReputationXp reports nothing back, so the result states the full experience of the entry.
InventoryEntryData InventoryEntryReputationXpInfo::Give(eInventoryEntrySource source) const {
    InventoryDefs::ApplyReputationXp(xp);
    return InventoryEntryData(*this, xp, source);
}
// Experience has no id, so two such entries can always be added together: 20 and 30 become one
// entry of 50.
bool InventoryEntryReputationXpInfo::TryCombine(const IInventoryEntryInfo& other) {
    auto* o = dynamic_cast<const InventoryEntryReputationXpInfo*>(&other);
    if (!o) return false;
    xp += o->xp;
    return true;
}

// [SECTION] Ship

std::optional<std::string> InventoryEntryUnitInfo::GetTitleText() const {
    return TextDefs::GetText(eTextType::Unit, "General", "RewardTitle");
}
std::optional<std::string> InventoryEntryUnitInfo::GetValueText() const {
    return TextDefs::GetText(eTextType::Unit, unitId, "Name");
}
// A ship missing from the user table yields an empty name instead of a null access.
std::string InventoryEntryUnitInfo::GetIconAssetName(bool, eSize) const {
    const UnitUserInfo* unit = UnitDefs::user().GetUnitInfo(unitId);
    return unit ? unit->iconSpriteReference().address : std::string();
}
std::optional<InventoryEntryData> InventoryEntryUnitInfo::Take(eInventoryEntrySource) const {
    return std::nullopt;
}
// Adds the ship if it is new and makes it the current one. Without an inventory record nothing is
// stored, though the event is still sent and a result returned.
InventoryEntryData InventoryEntryUnitInfo::Give(eInventoryEntrySource source) const {
    if (InventorySaveData* inventory = DefsServices::inventory()) {
        // A second record of one ship would split its levels: a ship given twice is equipped.
        if (!InventoryDefs::IsUnitPurchased(unitId)) inventory->units.emplace_back(unitId);
        // Set for new and already owned ships alike, after the record exists, so the current id
        // refers to a ship in the list.
        inventory->currentUnitId = unitId;
        inventory->MarkForSave();
    }
    DefsServices::SendEvent(AnalyticEvent::kAcquiredUnitKey,
                            {{AnalyticProperties::kUnitIdKey, unitId}});
    return InventoryEntryData(*this, 1, source);
}

// [SECTION] Ship level

std::optional<std::string> InventoryEntryUnitLevelInfo::GetTitleText() const {
    return TextDefs::GetText(eTextType::Unit, "General", "RewardLevelTitle");
}
// The level is put into a translated pattern; without that text there is no value to show.
std::optional<std::string> InventoryEntryUnitLevelInfo::GetValueText() const {
    auto format = TextDefs::GetText(eTextType::Unit, "General", "UnitLevel");
    if (!format) return std::nullopt;
    return TextFormat::Format(*format, {unitLevel});
}
std::string InventoryEntryUnitLevelInfo::GetIconAssetName(bool isActivated, eSize size) const {
    return ResourceDefs::GetIconResourceName("IconUnitUpgrade", isActivated, size);
}
std::optional<InventoryEntryData> InventoryEntryUnitLevelInfo::Take(eInventoryEntrySource) const {
    return std::nullopt;
}
// The level is absolute and replaces the old one: giving level 3 to a ship at level 2 makes it 3,
// not 5.
InventoryEntryData InventoryEntryUnitLevelInfo::Give(eInventoryEntrySource source) const {
    if (InventoryUnitData* unit = InventoryDefs::GetUnitData(unitId)) {
        unit->level = unitLevel;
        // The unit record belongs to the inventory save, so finding one means the inventory is
        // there and needs no second null check.
        DefsServices::inventory()->MarkForSave();
    }
    return InventoryEntryData(*this, unitLevel, source);
}
// Because levels are absolute, merging keeps the higher one instead of adding: level 3 combined
// with level 5 becomes 5. An equal or lower level is refused and this entry stays as it was.
bool InventoryEntryUnitLevelInfo::TryCombine(const IInventoryEntryInfo& other) {
    auto* o = dynamic_cast<const InventoryEntryUnitLevelInfo*>(&other);
    if (!o || o->unitId != unitId || o->unitLevel <= unitLevel) return false;
    unitLevel = o->unitLevel;
    return true;
}

// [SECTION] Stat level

std::optional<InventoryEntryData> InventoryEntryUnitStatLevelInfo::Take(
    eInventoryEntrySource) const {
    return std::nullopt;
}
InventoryEntryData InventoryEntryUnitStatLevelInfo::Give(eInventoryEntrySource source) const {
    if (InventoryUnitData* unit = InventoryDefs::GetUnitData(unitId)) {
        // Overwrites the level of this stat alone. Assigning by key also covers a stat that has no
        // entry yet.
        unit->statLevels[statType] = statLevel;
        DefsServices::inventory()->MarkForSave();
    }
    return InventoryEntryData(*this, statLevel, source);
}
// Ship and stat must both match, and only a higher level is taken over, as with ship levels.
bool InventoryEntryUnitStatLevelInfo::TryCombine(const IInventoryEntryInfo& other) {
    auto* o = dynamic_cast<const InventoryEntryUnitStatLevelInfo*>(&other);
    if (!o || o->unitId != unitId || o->statType != statType || o->statLevel <= statLevel)
        return false;
    statLevel = o->statLevel;
    return true;
}

// [SECTION] Unlock tag

std::optional<std::string> InventoryEntryUnlockTagInfo::GetTitleText() const {
    // An unknown tag is tolerated and gets the default title; only a known building tag gets the
    // building one.
    const UnlockTagInfo* tag = InventoryDefs::GetUnlockTagInfo(tagId);
    bool building = tag && tag->type == eUnlockTagType::Building;
    return TextDefs::GetText(eTextType::UnlockTag, "Shared",
                             building ? "TitleBuilding" : "TitleDefault");
}
std::optional<std::string> InventoryEntryUnlockTagInfo::GetValueText() const {
    return TextDefs::GetText(eTextType::UnlockTag, tagId, "Name");
}
std::string InventoryEntryUnlockTagInfo::GetIconAssetName(bool isActivated, eSize size) const {
    const UnlockTagInfo* tag = InventoryDefs::GetUnlockTagInfo(tagId);
    return ResourceDefs::GetIconResourceName(tag ? tag->iconAssetId : std::string(), isActivated,
                                             size);
}
std::optional<InventoryEntryData> InventoryEntryUnlockTagInfo::Take(eInventoryEntrySource) const {
    return std::nullopt;
}
// The amount of 1 stands for the tag itself, whether or not it was acquired before.
InventoryEntryData InventoryEntryUnlockTagInfo::Give(eInventoryEntrySource source) const {
    InventoryDefs::AcquireUnlockTag(tagId);
    return InventoryEntryData(*this, 1, source);
}

// The quoted names are separate from the C++ members: renaming a member does not rename the field
// that outside data refers to.
void InventoryEntryCurrencyInfo::Reflect(engine::Reflector<InventoryEntryCurrencyInfo>& r) {
    r.Name("InventoryEntryCurrencyInfo")
        .Base<IInventoryEntryInfo>()
        .Field("currencyId", &InventoryEntryCurrencyInfo::currencyId)
        .Field("amount", &InventoryEntryCurrencyInfo::amount);
}

void InventoryEntryReputationXpInfo::Reflect(engine::Reflector<InventoryEntryReputationXpInfo>& r) {
    r.Name("InventoryEntryReputationXpInfo")
        .Base<IInventoryEntryInfo>()
        .Field("xp", &InventoryEntryReputationXpInfo::xp);
}

void InventoryEntryUnitInfo::Reflect(engine::Reflector<InventoryEntryUnitInfo>& r) {
    r.Name("InventoryEntryUnitInfo")
        .Base<IInventoryEntryInfo>()
        .Field("unitId", &InventoryEntryUnitInfo::unitId);
}

void InventoryEntryUnitLevelInfo::Reflect(engine::Reflector<InventoryEntryUnitLevelInfo>& r) {
    r.Name("InventoryEntryUnitLevelInfo")
        .Base<IInventoryEntryInfo>()
        .Field("unitId", &InventoryEntryUnitLevelInfo::unitId)
        .Field("unitLevel", &InventoryEntryUnitLevelInfo::unitLevel);
}

// The stat type is an enumeration, and EnumNames in InventoryEnums.h supplies its written names.
void InventoryEntryUnitStatLevelInfo::Reflect(
    engine::Reflector<InventoryEntryUnitStatLevelInfo>& r) {
    r.Name("InventoryEntryUnitStatLevelInfo")
        .Base<IInventoryEntryInfo>()
        .Field("unitId", &InventoryEntryUnitStatLevelInfo::unitId)
        .Field("statType", &InventoryEntryUnitStatLevelInfo::statType)
        .Field("statLevel", &InventoryEntryUnitStatLevelInfo::statLevel);
}

void InventoryEntryUnlockTagInfo::Reflect(engine::Reflector<InventoryEntryUnlockTagInfo>& r) {
    r.Name("InventoryEntryUnlockTagInfo")
        .Base<IInventoryEntryInfo>()
        .Field("tagId", &InventoryEntryUnlockTagInfo::tagId);
}

}  // namespace varnholt
