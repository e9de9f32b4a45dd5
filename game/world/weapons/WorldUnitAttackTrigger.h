// Base of everything that deals damage when told to (cannons, areas, rams, specials). Its
// values follow a level through its own attack level table; the ship's own target gives the
// group it fights for.
#pragma once

#include "engine/core/component.h"
#include "engine/core/life.h"
#include "game/defs/InfoAssets.h"
#include "game/defs/UnitLoaders.h"
#include "game/world/ai/UnitTargetGroup.h"
#include "game/world/units/IUnitStatAttackSetter.h"
#include "game/world/units/IWorldUnitBaseOwnTargetSetter.h"

namespace varnholt {

class UnitStatAttackValues;
class WorldUnitBaseTarget;

class WorldUnitAttackTrigger : public engine::Component,
                               public IUnitStatAttackSetter,
                               public IWorldUnitBaseOwnTargetSetter {
public:
    static void Reflect(engine::Reflector<WorldUnitAttackTrigger>& r);

    WorldUnitBaseTarget* ownTarget() const { return _ownTarget.get(); }
    // The own target's group; None before the ship has one.
    eUnitTargetGroup ownTargetGroup() const;

    void SetOwnTarget(engine::Ref<WorldUnitBaseTarget> target) override;
    void SetAttackValues(int /*level*/) override {}
    virtual void Trigger() {}

protected:
    // The attack values of the table entry closest to `level` when they are of kind V.
    template <class V>
    void TakeAttackValues(int level, V& out) const {
        if (const auto* values = dynamic_cast<const V*>(AttackValuesClosestTo(level)))
            out = *values;
    }

    InfoRef<UnitStatAttackLevelCollectionInfoLoader> _levelCollectionInfoLoader;
    engine::Ref<WorldUnitBaseTarget> _ownTarget;

private:
    const UnitStatAttackValues* AttackValuesClosestTo(int level) const;
};

}  // namespace varnholt
