#include "game/defs/UnitInfos.h"

#include "game/app/TextFormat.h"
#include "game/defs/DefsServices.h"
#include "game/defs/InventoryDefs.h"
#include "game/defs/TextDefs.h"
#include "game/savedata/InventorySaveData.h"

namespace varnholt {

bool UnitStatInfo::IsLocked(const std::string& unitId) const {
    return InventoryDefs::GetUnitLevel(unitId) < requirementUnitLevel;
}

bool UnitUserLevelInfo::IsLocked() const {
    InventorySaveData* inventory = DefsServices::inventory();
    int reputationLevel = inventory ? inventory->reputationLevel : 1;
    return reputationLevel < requirementReputationLevel;
}

std::string UnitSpecialUserInfo::GetDescriptionStatText(int unitLevel) const {
    const UnitStatAttackLevelCollectionInfo* table = GetLevelCollectionInfo();
    const UnitStatAttackLevelInfo* current =
        table ? table->GetInfoClosestToLevel(unitLevel) : nullptr;
    if (!current) return {};
    std::string text = TextFormat::Format(
        "\n{0} <color=white>{1}</color>",
        {TextDefs::GetText(eTextType::UnitSpecial, _id, "DescriptionDamageStatTitle").value_or(""),
         current->GetDisplayValue()});
    if (unitLevel < table->GetMaxLevel()) {
        const UnitStatAttackLevelInfo* next = table->GetInfoClosestToLevel(unitLevel + 1);
        text += TextFormat::Format(
            " ({0} {1})",
            {TextDefs::GetText(eTextType::UnitSpecial, "General", "DescriptionNextLevelTitle")
                 .value_or(""),
             next->GetDisplayValue()});
    }
    return text;
}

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

int UnitUserInfo::GetFirstLockedStatLevel(eUnitPlayerStatType statType, int unitLevel) const {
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

}  // namespace varnholt
