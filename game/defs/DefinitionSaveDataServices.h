// The definitions the save records look up, answered from the loaded tables.
#pragma once

#include "game/savedata/ISaveDataServices.h"

namespace varnholt {

class DefinitionSaveDataServices : public ISaveDataServices {
public:
    const BattleInfo* GetBattleInfo(const std::string& battleId) const override;
    bool IsBattleTableLoaded() const override;
    const CurrencyInfo* GetCurrencyInfo(const std::string& currencyId) const override;
    const UnitUserInfo* GetUnitUserInfo(const std::string& unitId) const override;
    std::string GetFirstUnitUserId() const override;
    const UnitStatLevelInfo* GetUnitStatLevelInfo(const std::string& unitId,
                                                  eUnitPlayerStatType statType,
                                                  int statLevel) const override;
    void SendOnboardingStepComplete(const std::string& onboardingId) override;

    // The one instance, installed with SaveDataServices::Set.
    static void Install();
};

}  // namespace varnholt
