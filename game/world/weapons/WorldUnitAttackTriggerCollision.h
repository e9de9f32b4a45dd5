// A ram: when the ship's body (this component sits on it) starts touching another ship, that
// ship takes the damage and both are pushed apart.
#pragma once

#include "engine/physics/physics_types.h"
#include "game/defs/UnitStatValues.h"
#include "game/world/weapons/WorldUnitAttackTrigger.h"

namespace varnholt {

class WorldUnitAttackTriggerCollision : public WorldUnitAttackTrigger,
                                        public engine::ICollisionListener {
public:
    static void Reflect(engine::Reflector<WorldUnitAttackTriggerCollision>& r);

    const UnitStatAttackCollisionValues& attackValues() const { return _attackValues; }
    void SetAttackValues(int level) override { TakeAttackValues(level, _attackValues); }
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    float _collisionSeperationForce = 0;
    UnitStatAttackCollisionValues _attackValues;
};

}  // namespace varnholt
