/*
 * Answers level, lock and display questions about ships, weapons and specials, and registers their
 * fields by name. A stat question first picks the table for that stat, then hands the level to the
 * table's own lookup, so the rules for sparse levels stay in the table. A missing loader, weapon
 * or table ends in a null pointer, 0 or an empty string. The lock checks also read live player
 * data, so their answers can change between calls.
 */
#include "game/defs/UnitInfos.h"

#include "engine/assets/reflection.h"
#include "game/app/TextFormat.h"
#include "game/defs/DefsServices.h"
#include "game/defs/InventoryDefs.h"
#include "game/defs/TextDefs.h"
#include "game/savedata/InventorySaveData.h"

namespace varnholt {

// Reaching the requirement is enough: with a requirement of 3, a ship at level 2 is locked and one
// at level 3 is not.
bool UnitStatInfo::IsLocked(const std::string& unitId) const {
    return InventoryDefs::GetUnitLevel(unitId) < requirementUnitLevel;
}

bool UnitUserLevelInfo::IsLocked() const {
    InventorySaveData* inventory = DefsServices::inventory();
    // With no inventory, the player counts as reputation level 1, so requirements of 0 or 1 are
    // open and those from 2 up are locked.
    int reputationLevel = inventory ? inventory->reputationLevel : 1;
    return reputationLevel < requirementReputationLevel;
}

std::string UnitSpecialUserInfo::GetDescriptionStatText(int unitLevel) const {
    // The level entries hold attack values, so the figure shown is damage, or 0 when an entry
    // carries no attack values.
    const UnitStatAttackLevelCollectionInfo* table = GetLevelCollectionInfo();
    const UnitStatAttackLevelInfo* current =
        table ? table->GetInfoClosestToLevel(unitLevel) : nullptr;
    // This one test covers both a missing table and an empty one, which is why the table can be
    // used below without another check.
    if (!current) return {};
    // A missing title becomes an empty string, so the value still appears.
    std::string text = TextFormat::Format(
        "\n{0} <color=white>{1}</color>",
        {TextDefs::GetText(eTextType::UnitSpecial, _id, "DescriptionDamageStatTitle").value_or(""),
         current->GetDisplayValue()});
    // The table's top is its last entry's level, not its entry count. With entries at levels 1 and
    // 5, a ship at level 4 shows the first entry's value and then the second's; at level 5 the
    // suffix is left out.
    if (unitLevel < table->GetMaxLevel()) {
        // The table has at least one entry here, so this lookup cannot return null.
        const UnitStatAttackLevelInfo* next = table->GetInfoClosestToLevel(unitLevel + 1);
        text += TextFormat::Format(
            " ({0} {1})",
            {TextDefs::GetText(eTextType::UnitSpecial, "General", "DescriptionNextLevelTitle")
                 .value_or(""),
             next->GetDisplayValue()});
    }
    return text;
}

// The result points into the table itself and belongs to it, so callers must not delete it.
const UnitStatLevelInfo* UnitUserInfo::GetStatLevelInfo(eUnitPlayerStatType statType,
                                                        int statLevel) const {
    switch (statType) {
        case eUnitPlayerStatType::Movement:
            if (auto* t = movementLevelCollectionInfo()) return t->GetInfoClosestToLevel(statLevel);
            break;
        case eUnitPlayerStatType::Health:
            if (auto* t = healthLevelCollectionInfo()) return t->GetInfoClosestToLevel(statLevel);
            break;
        case eUnitPlayerStatType::Attack:
            if (auto* t = attackLevelCollectionInfo()) return t->GetInfoClosestToLevel(statLevel);
            break;
        default: break;
    }
    return nullptr;
}

// Gives the highest level number: entries at 1, 3 and 7 answer 7. The 0 for a missing table is the
// same as for an empty one.
int UnitUserInfo::GetStatLevelMax(eUnitPlayerStatType statType) const {
    switch (statType) {
        case eUnitPlayerStatType::Movement:
            if (auto* t = movementLevelCollectionInfo()) return t->GetMaxLevel();
            break;
        case eUnitPlayerStatType::Health:
            if (auto* t = healthLevelCollectionInfo()) return t->GetMaxLevel();
            break;
        case eUnitPlayerStatType::Attack:
            if (auto* t = attackLevelCollectionInfo()) return t->GetMaxLevel();
            break;
        default: break;
    }
    return 0;
}

// Takes a ship level and returns a stat level. If stat levels 1, 4 and 8 need ship levels 1, 2 and
// 5, a ship at level 2 gets 8.
int UnitUserInfo::GetFirstLockedStatLevel(eUnitPlayerStatType statType, int unitLevel) const {
    // The three tables hold different entry types; a pointer to their common base lets one
    // variable take the result of whichever is asked.
    const UnitStatInfo* locked = nullptr;
    switch (statType) {
        case eUnitPlayerStatType::Movement:
            if (auto* t = movementLevelCollectionInfo())
                locked = t->GetFirstLockedInfoForStatLevel(unitLevel);
            break;
        case eUnitPlayerStatType::Health:
            if (auto* t = healthLevelCollectionInfo())
                locked = t->GetFirstLockedInfoForStatLevel(unitLevel);
            break;
        case eUnitPlayerStatType::Attack:
            if (auto* t = attackLevelCollectionInfo())
                locked = t->GetFirstLockedInfoForStatLevel(unitLevel);
            break;
        default: break;
    }
    return locked ? locked->level : 0;
}

// The quoted names are separate from the C++ members, so renaming a member does not rename the
// registered field.
void UnitInfo::Reflect(engine::Reflector<UnitInfo>& r) {
    r.Name("UnitInfo")
        .Field("_id", &UnitInfo::_id)
        .Field("_worldTemplateReference", &UnitInfo::_worldTemplateReference);
}

// Adds no fields of its own; the id and template come from the base registration.
void UnitNpcInfo::Reflect(engine::Reflector<UnitNpcInfo>& r) {
    r.Name("UnitNpcInfo").Base<UnitInfo>();
}

void UnitWeaponUserInfo::Reflect(engine::Reflector<UnitWeaponUserInfo>& r) {
    r.Name("UnitWeaponUserInfo")
        .Field("_id", &UnitWeaponUserInfo::_id)
        .Field("_iconSpriteReference", &UnitWeaponUserInfo::_iconSpriteReference)
        .Field("_worldTemplateReference", &UnitWeaponUserInfo::_worldTemplateReference)
        .Field("_statAttackLevelCollectionInfoLoader",
               &UnitWeaponUserInfo::_statAttackLevelCollectionInfoLoader);
}

void UnitSpecialInfo::Reflect(engine::Reflector<UnitSpecialInfo>& r) {
    r.Name("UnitSpecialInfo")
        .Field("_id", &UnitSpecialInfo::_id)
        .Field("_rechargeRate", &UnitSpecialInfo::_rechargeRate);
}

void UnitSpecialUserInfo::Reflect(engine::Reflector<UnitSpecialUserInfo>& r) {
    r.Name("UnitSpecialUserInfo")
        .Base<UnitSpecialInfo>()
        .Field("_iconSpriteReference", &UnitSpecialUserInfo::_iconSpriteReference)
        .Field("_worldTemplateReference", &UnitSpecialUserInfo::_worldTemplateReference)
        .Field("_levelCollectionInfoLoader", &UnitSpecialUserInfo::_levelCollectionInfoLoader);
}

// There is no attack loader in this list, because the Attack table is reached through the weapon.
void UnitUserInfo::Reflect(engine::Reflector<UnitUserInfo>& r) {
    r.Name("UnitUserInfo")
        .Base<UnitInfo>()
        .Field("_fakeMovementTemplateReference", &UnitUserInfo::_fakeMovementTemplateReference)
        .Field("_uiRenderTemplateReference", &UnitUserInfo::_uiRenderTemplateReference)
        .Field("_iconSpriteReference", &UnitUserInfo::_iconSpriteReference)
        .Field("_weaponInfo", &UnitUserInfo::_weaponInfo)
        .Field("_specialInfo", &UnitUserInfo::_specialInfo)
        .Field("_unlockLoader", &UnitUserInfo::_unlockLoader)
        .Field("_statHealthLevelCollectionLoader", &UnitUserInfo::_statHealthLevelCollectionLoader)
        .Field("_statMovementLevelCollectionLoader",
               &UnitUserInfo::_statMovementLevelCollectionLoader);
}

}  // namespace varnholt
