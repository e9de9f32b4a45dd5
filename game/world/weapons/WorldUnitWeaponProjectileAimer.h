// An aimer for cannons: it leads a moving target, pointing where a shot at the cannon's speed
// (plus the own ship's speed, unless told otherwise) meets it. With no such point (the target
// outruns the shot) it keeps its previous aim.
#pragma once

#include "game/world/weapons/WorldUnitWeaponAimer.h"

namespace varnholt {

class WorldUnitAttackTriggerProjectile;

class WorldUnitWeaponProjectileAimer : public WorldUnitWeaponAimer {
public:
    static void Reflect(engine::Reflector<WorldUnitWeaponProjectileAimer>& r);

    float projectileSpeed() const { return _projectileSpeed; }
    void SetUseOfMovementVelocity(bool value) { _useMovementVelocity = value; }

protected:
    void UpdateAimTargetUnit() override;

private:
    engine::Ref<WorldUnitAttackTriggerProjectile> _mainProjectileTrigger;
    bool _useMovementVelocity = true;
    float _projectileSpeed = 0;
};

}  // namespace varnholt
