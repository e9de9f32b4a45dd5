// Enumerations of the inventory rules.
#pragma once

#include <span>

#include "engine/assets/enum_name.h"
#include "game/app/ResourceDefs.h"
#include "game/savedata/SaveDataEnums.h"

namespace varnholt {

// Tells entry kinds apart without a cast. InventoryEntryData uses it to choose between the applied
// amount and the entry's own text.
enum class eInventoryEntryType {
    None = 0,
    UnlockTag = 1,
    Currency = 2,
    ReputationXp = 3,
    Unit = 4,
    UnitLevel = 5,
    UnitStatLevel = 6,
};

// Says where a change came from. Give and Take pass it on into the resulting InventoryEntryData;
// it does not affect how much is given or taken.
enum class eInventoryEntrySource {
    None = 0,
    ScreenBattleVictory = 1,
    ScreenBattleVictoryTreasureConversion = 2,
    ScreenBattleVictoryMvp = 3,
    ScreenReputationLevel = 4,
    ScreenShipyard = 5,
    ScreenDebug = 6,
};

enum class eReputationRewardClaimState { None = 0, Claimable = 1, Claimed = 2 };

// Stat types are written by name in the definition files.
inline std::span<const engine::EnumName<eUnitPlayerStatType>> EnumNames(eUnitPlayerStatType) {
    // Static because the returned span only points at the array; a local one would be gone after
    // the return.
    static constexpr engine::EnumName<eUnitPlayerStatType> names[] = {
        {"None", eUnitPlayerStatType::None},
        {"Movement", eUnitPlayerStatType::Movement},
        {"Health", eUnitPlayerStatType::Health},
        {"Attack", eUnitPlayerStatType::Attack}};
    return names;
}

}  // namespace varnholt
