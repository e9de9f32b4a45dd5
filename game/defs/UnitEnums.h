// What the shipyard may offer next.
#pragma once

#include "game/savedata/SaveDataEnums.h"

namespace varnholt {

// Three scales for what the player may do with a ship, with its unit levels and with its stats.
// The level and stat scales share their numbers and differ in name at 3 alone.
enum class eUnitUserAvailabilityStatus {
    None = 0,
    Locked = 1,
    Purchasable = 2,
    Selectable = 3,
    Selected = 4,
};

enum class eUnitUserLevelAvailabilityStatus {
    None = 0,
    UnitLocked = 1,
    UnitNotAcquired = 2,
    ReputationLevelLocked = 3,
    NotAffordable = 4,
    Purchasable = 5,
    Acquired = 6,
    MaxLevel = 7,
};

enum class eUnitStatUserAvailabilityStatus {
    None = 0,
    UnitLocked = 1,
    UnitNotAcquired = 2,
    UnitLevelLocked = 3,
    NotAffordable = 4,
    Purchasable = 5,
    Acquired = 6,
    MaxLevel = 7,
};

}  // namespace varnholt
