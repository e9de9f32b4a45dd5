/*
 * Answers the save data's questions about battles, currencies and units by passing each one to the
 * definition tables, and reports finished onboarding steps as analytics events. Install makes one
 * shared instance the provider of these services.
 */
#include "game/defs/DefinitionSaveDataServices.h"

#include "game/defs/DefsServices.h"
#include "game/defs/InventoryDefs.h"
#include "game/defs/UnitDefs.h"
#include "game/world/BattleDefs.h"

namespace varnholt {

const BattleInfo* DefinitionSaveDataServices::GetBattleInfo(const std::string& battleId) const {
    return BattleDefs::GetBattleInfo(battleId);
}

bool DefinitionSaveDataServices::IsBattleTableLoaded() const { return BattleDefs::isLoaded(); }

const CurrencyInfo* DefinitionSaveDataServices::GetCurrencyInfo(
    const std::string& currencyId) const {
    return InventoryDefs::GetCurrencyInfo(currencyId);
}

const UnitUserInfo* DefinitionSaveDataServices::GetUnitUserInfo(const std::string& unitId) const {
    return UnitDefs::user().GetUnitInfo(unitId);
}

// Takes the first unit in table order, passing over references that resolve to nothing. An empty
// string means there is no such unit.
std::string DefinitionSaveDataServices::GetFirstUnitUserId() const {
    for (const auto& ref : UnitDefs::user().unitInfos())
        if (const UnitUserInfo* unit = ref.get()) return unit->id();
    return {};
}

const UnitStatLevelInfo* DefinitionSaveDataServices::GetUnitStatLevelInfo(
    const std::string& unitId, eUnitPlayerStatType statType, int statLevel) const {
    return UnitDefs::user().GetUnitStatLevelInfo(unitId, statType, statLevel);
}

void DefinitionSaveDataServices::SendOnboardingStepComplete(const std::string& onboardingId) {
    DefsServices::SendEvent(AnalyticEvent::kOnboardingStepComplete,
                            {{AnalyticProperties::kOnboardingStepIdKey, onboardingId}});
}

void DefinitionSaveDataServices::Install() {
    // A function-local static lasts until the program exits, so the pointer given to Set stays
    // valid, and a repeated Install passes the same object.
    static DefinitionSaveDataServices services;
    SaveDataServices::Set(&services);
}

}  // namespace varnholt
