// The boost special's trigger: each trigger boosts its own ship with the values of its level.
#pragma once

#include "game/defs/UnitStatValues.h"
#include "game/world/weapons/WorldUnitAttackTrigger.h"

namespace varnholt {

class WorldUnitAttackTriggerBoost : public WorldUnitAttackTrigger {
public:
    static void Reflect(engine::Reflector<WorldUnitAttackTriggerBoost>& r);

    const UnitStatAttackBoostValues& attackValues() const { return _attackValues; }

    void SetAttackValues(int level) override { TakeAttackValues(level, _attackValues); }
    void Trigger() override;

private:
    UnitStatAttackBoostValues _attackValues;
};

}  // namespace varnholt
