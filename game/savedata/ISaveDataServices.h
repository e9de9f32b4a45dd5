// What the save records need from the rest of the game: the definition tables their defaults
// and clean-up look up, and the analytics event one of them sends. The tables install an
// implementation once they are loaded; with none installed every lookup answers nothing, and
// the clean-up steps leave the records as they are (nothing can be judged invalid).
#pragma once

#include <string>

#include "game/savedata/SaveDataEnums.h"

namespace varnholt {

// Authored definition records, owned by their tables.
class BattleInfo;
class CurrencyInfo;
class UnitUserInfo;
class UnitStatLevelInfo;

class ISaveDataServices {
public:
    virtual ~ISaveDataServices() = default;
    virtual const BattleInfo* GetBattleInfo(const std::string& battleId) const = 0;
    // False while the battle table could not be read: no battle record is judged invalid then.
    virtual bool IsBattleTableLoaded() const { return true; }
    virtual const CurrencyInfo* GetCurrencyInfo(const std::string& currencyId) const = 0;
    virtual const UnitUserInfo* GetUnitUserInfo(const std::string& unitId) const = 0;
    // The id of the first unit of the user unit table; empty when the table is empty.
    virtual std::string GetFirstUnitUserId() const = 0;
    // The stat entry of a ship by the closest-level lookup; nothing for an unknown ship.
    virtual const UnitStatLevelInfo* GetUnitStatLevelInfo(const std::string& unitId,
                                                          eUnitPlayerStatType statType,
                                                          int statLevel) const = 0;
    // Sends the analytics event "Onboarding Step Complete" with the step id.
    virtual void SendOnboardingStepComplete(const std::string& onboardingId) = 0;
};

namespace SaveDataServices {
// Not owned; nullptr removes it.
void Set(ISaveDataServices* services);
ISaveDataServices* current();
}  // namespace SaveDataServices

}  // namespace varnholt
