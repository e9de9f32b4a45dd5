// The shock-ring special's trigger: each trigger sets off a ring at this object's position,
// fighting for the own ship's side.
#pragma once

#include "game/defs/UnitStatValues.h"
#include "game/world/weapons/WorldUnitAttackTrigger.h"

namespace varnholt {

class WorldUnitAttackTriggerAreaExpand : public WorldUnitAttackTrigger {
public:
    static void Reflect(engine::Reflector<WorldUnitAttackTriggerAreaExpand>& r);

    const UnitStatAttackAreaExpandValues& attackValues() const { return _attackValues; }

    void SetAttackValues(int level) override { TakeAttackValues(level, _attackValues); }
    void Trigger() override;

private:
    UnitStatAttackAreaExpandValues _attackValues;
};

}  // namespace varnholt
