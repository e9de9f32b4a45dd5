// The player's steering: every frame while its object is on (the ship is under player
// control) it reads the movement stick's named axes and turns them into a heading and a drive.
// The stick's tilt chooses only a direction: any tilt out of the centre sails at full drive, and
// letting go holds the current heading at cruising speed.
//
// The two counters say whether the stick may turn the ship and set its speed; positive is on.
// Specials hold one off for a while by taking one from it and giving it back after.
#pragma once

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/core/life.h"
#include "engine/core/math.h"

namespace varnholt {

class WorldUnitBaseMovement;

class WorldUnitBasePlayerInput : public engine::Component {
public:
    static void Reflect(engine::Reflector<WorldUnitBasePlayerInput>& r);

    static constexpr const char* kAxisHorizontal = "MovementHorizontal";
    static constexpr const char* kAxisVertical = "MovementVertical";

    WorldUnitBaseMovement* movement() const { return _movement.get(); }
    int isMovementRotating() const { return _isMovementRotating; }
    int isMovementPositioning() const { return _isMovementPositioning; }
    engine::Vector3 moveDirection() const { return _moveDirection; }

    // True adds one to the counter, false takes one.
    void IsMovementRotating(bool value) { _isMovementRotating += value ? 1 : -1; }
    void IsMovementPositioning(bool value) { _isMovementPositioning += value ? 1 : -1; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Ref<WorldUnitBaseMovement> _movement;
    int _isMovementRotating = 0;
    int _isMovementPositioning = 0;
    engine::Vector3 _moveDirection;
    engine::Vector3 _moveDirectionLast;
};

}  // namespace varnholt
