// An attack trigger whose values follow a level: the Attack stat level for the hull's and the
// weapon's triggers, the ship's unit level for the special's. Each resolves the level against
// its own level table (the entry closest to the level).
#pragma once

namespace varnholt {

class IUnitStatAttackSetter {
public:
    virtual ~IUnitStatAttackSetter() = default;
    virtual void SetAttackValues(int level) = 0;
};

}  // namespace varnholt
