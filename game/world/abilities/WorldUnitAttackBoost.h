// The boost: for `duration` seconds below its ship, the ship is invulnerable, heavier and
// faster, sails at full drive (the joystick still steers but no longer sets the speed), and
// every ship of another side it runs into is damaged. Everything is given back when the boost
// object goes, whether its time ran out or its ship was removed.
#pragma once

#include "engine/core/component.h"
#include "engine/core/life.h"
#include "game/defs/UnitStatValues.h"

namespace engine {
struct Collision;
template <class T>
class Reflector;
}  // namespace engine

namespace varnholt {

class CollisionColliderListener;
class WorldUnitBaseHealth;
class WorldUnitBaseMovement;
class WorldUnitBasePlayerInput;
class WorldUnitBaseTarget;

class WorldUnitAttackBoost : public engine::Component {
public:
    static void Reflect(engine::Reflector<WorldUnitAttackBoost>& r);

    // The template named by the values' `worldTemplateReferenceId`, below the ship of `unit`
    // at its position and rotation; null when it has no boost.
    static WorldUnitAttackBoost* Create(const UnitStatAttackBoostValues& attackInfo,
                                        WorldUnitBaseTarget* unit);

    float remainingTime() const { return _remainingTime; }

    void SetUp(const UnitStatAttackBoostValues& attackValues, WorldUnitBaseTarget* unit);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void CollisionEnterHandler(const engine::Collision& collision);

    engine::Ref<WorldUnitBaseTarget> _unit;
    engine::Ref<WorldUnitBaseHealth> _health;
    engine::Ref<WorldUnitBaseMovement> _movement;
    engine::Ref<WorldUnitBasePlayerInput> _input;
    engine::Ref<CollisionColliderListener> _unitCollisionColliderListener;
    UnitStatAttackBoostValues _attackValues;
    float _remainingTime = 0;
    bool _isSetUp = false;
};

}  // namespace varnholt
