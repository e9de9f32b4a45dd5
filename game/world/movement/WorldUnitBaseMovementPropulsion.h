// The drive of a ship that sails forward under its own power: while sailing, a force along the
// hull's forward direction whose size eases towards the wanted drive. It never stops by itself:
// with no wish it cruises at `minSpeed`; only a pause removes the drive (the hull then coasts
// under its drag). A hull dead in the water that turns as hard as it can is driven at no more
// than `minSpeed` until it makes way, so that a bow run onto land can swing off it. A hull held
// fast (`HeldFastWatch`) while turning as hard as it can (its bow wedged in a gap narrower than
// its length), or held fast twice running, backs off: for `kBackingTime` seconds the drive pulls
// it astern at half `minSpeed`, then drives on. Under way on open water it never is held.
//
// The drive is a force of `speedMultiplier` × `speedMax` at full value; a body settles at the
// force ÷ (mass × drag), so hulls authored with mass × drag = 1 sail at `speedMax` units per
// second and cruise at `minSpeed`.
#pragma once

#include "game/world/movement/HeldFastWatch.h"
#include "game/world/movement/WorldUnitBaseMovement.h"

namespace varnholt {

class WorldUnitBaseMovementPropulsion : public WorldUnitBaseMovement {
public:
    static void Reflect(engine::Reflector<WorldUnitBaseMovementPropulsion>& r);

    float minSpeed() const { return _minSpeed; }
    void SetMinSpeed(float minSpeed) { _minSpeed = minSpeed; }
    static constexpr float kBackingTime = 2;

    float currentPropulsionSpeed() const { return _currentPropulsionSpeed; }
    float targetPropulsionSpeed() const { return _targetPropulsionSpeed; }

    void SetTargetPosition(engine::Vector3 position) override;
    void SetDefaultPositionMovement(float percentage) override;
    void PauseDefaultPositionMovement() override;
    void UpdateDefaultPositioning() override;
    float GetSpeedPercent() const override;
    bool isBackingOff() const { return _backingFor > 0; }

private:
    // The drive along the bow this step: astern while backing off.
    float Drive();

    float _minSpeed = 2;
    float _currentPropulsionSpeed = 0;
    float _targetPropulsionSpeed = 0;
    HeldFastWatch _held;
    float _backingFor = 0;
};

}  // namespace varnholt
