#include "game/defs/UnitStatValues.h"

#include "game/defs/UnitDefs.h"

namespace varnholt {

float UnitStatBarFraction(double value, double min, double max) {
    if (max == min) return 0;
    return static_cast<float>((value - min) / (max - min));
}

float UnitStatMovementValues::GetDisplayPercentageAgainstStatMax() const {
    const auto& s = UnitDefs::user().stats();
    return UnitStatBarFraction(speedMax, s._speedMin, s._speedMax);
}

float UnitStatHealthValues::GetDisplayPercentageAgainstStatMax() const {
    const auto& s = UnitDefs::user().stats();
    return UnitStatBarFraction(hp, s._healthMin, s._healthMax);
}

float UnitDamageValues::GetDisplayPercentageAgainstStatMax() const {
    const auto& s = UnitDefs::user().stats();
    return UnitStatBarFraction(damage, s._damageMin, s._damageMax);
}

}  // namespace varnholt
