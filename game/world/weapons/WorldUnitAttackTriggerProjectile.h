// A cannon: each trigger fires one shot from its muzzle, level along the muzzle's heading at
// the authored speed. The shot does not take on the ship's velocity.
#pragma once

#include "engine/assets/transform_ref.h"
#include "game/defs/UnitStatValues.h"
#include "game/world/weapons/WorldUnitAttackTrigger.h"

namespace varnholt {

class WorldUnitAttackTriggerProjectile : public WorldUnitAttackTrigger {
public:
    static void Reflect(engine::Reflector<WorldUnitAttackTriggerProjectile>& r);

    float projectileSpeed() const { return _projectileSpeed; }
    float projectileGravityDelay() const { return _projectileGravityDelay; }
    const UnitStatAttackProjectileValues& attackValues() const { return _attackValues; }
    // The muzzle (this object when none is authored).
    engine::Transform& projectileOrigin() const;

    void SetAttackValues(int level) override { TakeAttackValues(level, _attackValues); }
    void Trigger() override;

private:
    engine::TransformRef _projectileOrigin;
    float _projectileSpeed = 20;
    float _projectileGravityDelay = 0;
    UnitStatAttackProjectileValues _attackValues;
};

}  // namespace varnholt
