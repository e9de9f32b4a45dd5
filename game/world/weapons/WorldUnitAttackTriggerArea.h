// A blast over an area: each trigger damages every ship with a target collider inside the
// box or sphere collider on this object, each ship once however many of its colliders are in.
// Any other kind of collider damages nothing.
#pragma once

#include <vector>

#include "engine/physics/fwd.h"
#include "game/defs/UnitStatValues.h"
#include "game/world/weapons/WorldUnitAttackTrigger.h"

namespace varnholt {

class WorldUnitAttackTriggerArea : public WorldUnitAttackTrigger {
public:
    static void Reflect(engine::Reflector<WorldUnitAttackTriggerArea>& r);

    // The layer whose colliders the area looks for.
    static constexpr const char* kTargetLayer = "Target";

    const UnitStatAttackAreaValues& attackValues() const { return _attackValues; }
    void SetAttackValues(int level) override { TakeAttackValues(level, _attackValues); }
    void Trigger() override;

protected:
    void Awake() override;

private:
    std::vector<engine::Collider*> CollidersInside() const;

    engine::Ref<engine::Collider> _collider;
    UnitStatAttackAreaValues _attackValues;
};

}  // namespace varnholt
