// A turning part of a weapon (a cannon on its mount). Every physics step it picks where to
// point, unless paused: along the player's aim when there is one, else at its target ship,
// else straight along the ship; then it turns there at `rotationSpeed` degrees per second (or
// at once with snap rotation). A paused aimer keeps turning to the last place it picked.
// Rotations are local, relative to the own ship's heading.
#pragma once

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/core/life.h"
#include "engine/core/math.h"

namespace varnholt {

class WorldUnitBaseMovement;
class WorldUnitBaseTarget;

class WorldUnitWeaponAimer : public engine::Component {
public:
    static void Reflect(engine::Reflector<WorldUnitWeaponAimer>& r);

    bool isPaused() const { return _isPaused; }
    WorldUnitBaseTarget* targetUnit() const { return _targetUnit.get(); }
    engine::Vector3 aimDirectionOverride() const { return _aimDirectionOverride; }
    engine::Quaternion targetRotation() const { return _targetRotation; }

    void SetTarget(engine::Ref<WorldUnitBaseTarget> target) { _targetUnit = std::move(target); }
    void ClearTarget() { _targetUnit.reset(); }
    // A world direction to aim along; zero gives the aim back to the target.
    void SetOverrideAim(engine::Vector3 direction) { _aimDirectionOverride = direction; }
    void SetPause(bool value) { _isPaused = value; }

protected:
    void Awake() override;
    void FixedUpdate() override;
    virtual void UpdateAimTargetUnit();

    // The own ship's heading turned to face `worldDirection`, as a local rotation; false (and
    // nothing set) for a direction with no horizontal part.
    bool SetTargetRotationAlong(engine::Vector3 worldDirection);
    WorldUnitBaseMovement* unit() const { return _unit.get(); }

private:
    bool _isSnapRotation = false;
    float _rotationSpeed = 100;
    engine::Ref<WorldUnitBaseMovement> _unit;
    bool _isPaused = false;
    engine::Ref<WorldUnitBaseTarget> _targetUnit;
    engine::Vector3 _aimDirectionOverride;
    engine::Quaternion _aimRotationLast;
    engine::Quaternion _targetRotation;
};

}  // namespace varnholt
