// The drive of a ship that sails forward under its own power: while sailing, a force along the
// hull's forward direction whose size eases towards the wanted drive. It never stops by itself:
// with no wish it cruises at `minSpeed`; only a pause removes the drive (the hull then coasts
// under its drag). A hull dead in the water that turns as hard as it can is driven at no more
// than `minSpeed` until it makes way, so that a bow run onto land can swing off it.
//
// The drive is a force of `speedMultiplier` × `speedMax` at full value; a body settles at the
// force ÷ (mass × drag), so hulls authored with mass × drag = 1 sail at `speedMax` units per
// second and cruise at `minSpeed`.
#pragma once

#include "game/world/movement/WorldUnitBaseMovement.h"

namespace varnholt {

class WorldUnitBaseMovementPropulsion : public WorldUnitBaseMovement {
public:
    static void Reflect(engine::Reflector<WorldUnitBaseMovementPropulsion>& r);

    float minSpeed() const { return _minSpeed; }
    void SetMinSpeed(float minSpeed) { _minSpeed = minSpeed; }
    float currentPropulsionSpeed() const { return _currentPropulsionSpeed; }
    float targetPropulsionSpeed() const { return _targetPropulsionSpeed; }

    void SetTargetPosition(engine::Vector3 position) override;
    void SetDefaultPositionMovement(float percentage) override;
    void PauseDefaultPositionMovement() override;
    void UpdateDefaultPositioning() override;
    float GetSpeedPercent() const override;

private:
    float _minSpeed = 2;
    float _currentPropulsionSpeed = 0;
    float _targetPropulsionSpeed = 0;
};

}  // namespace varnholt
