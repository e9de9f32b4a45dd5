/*
 * Turns the stick into calls on the ship's movement, once per frame. While the stick is tilted,
 * heading and drive are sent again every frame; on the first centred frame after a tilt, one last
 * pair of calls is made, and after that nothing is sent until the next tilt. The previous frame's
 * direction is what tells a release from a stick at rest.
 */
#include "game/world/movement/WorldUnitBasePlayerInput.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/input/virtual_input.h"
#include "game/world/movement/WorldUnitBaseMovement.h"

namespace varnholt {

using engine::Quaternion;
using engine::Vector3;

namespace {
bool IsZero(Vector3 v) { return v.sqrMagnitude() < 1e-10f; }
}  // namespace

void WorldUnitBasePlayerInput::Reflect(engine::Reflector<WorldUnitBasePlayerInput>& r) {
    r.Name("WorldUnitBasePlayerInput")
        .Operation("IsMovementRotating", &WorldUnitBasePlayerInput::IsMovementRotating)
        .Operation("IsMovementPositioning", &WorldUnitBasePlayerInput::IsMovementPositioning);
}

void WorldUnitBasePlayerInput::Awake() {
    _movement = gameObject()->GetComponentInParent<WorldUnitBaseMovement>(true);
}

void WorldUnitBasePlayerInput::OnEnable() {
    // Set rather than added to, so each enabling starts with both permissions on, whatever the
    // counters held before.
    _isMovementRotating = 1;
    _isMovementPositioning = 1;
}

void WorldUnitBasePlayerInput::OnDisable() {
    _isMovementRotating = 0;
    _isMovementPositioning = 0;
    _moveDirection = Vector3::zero();
    _moveDirectionLast = Vector3::zero();
    // Without the pause the drive would go on with the last wish it was given.
    if (WorldUnitBaseMovement* movement = _movement.get()) movement->PauseDefaultPositionMovement();
}

void WorldUnitBasePlayerInput::Update() {
    WorldUnitBaseMovement* movement = _movement.get();
    if (!movement) return;
    // Joystick right is world +x, up is world +z.
    _moveDirection = Vector3(engine::VirtualInput::GetAxisRaw(kAxisHorizontal), 0,
                             engine::VirtualInput::GetAxisRaw(kAxisVertical))
                         .normalized();
    if (!IsZero(_moveDirection)) {
        if (_isMovementRotating > 0)
            movement->SetTargetRotation(Quaternion::LookRotation(_moveDirection));
        // The direction is already normalised, so this passes about 1: a tilt of (0.3, 0.4)
        // becomes (0.6, 0.8), of length 1.
        if (_isMovementPositioning > 0)
            movement->SetDefaultPositionMovement(_moveDirection.magnitude());
    } else if (!IsZero(_moveDirectionLast)) {
        if (_isMovementRotating > 0)
            movement->SetTargetRotation(Quaternion::LookRotation(transform().forward()));
        // Zero is not a stop: the propulsion raises its target to at least `minSpeed`, so the ship
        // cruises.
        if (_isMovementPositioning > 0) movement->SetDefaultPositionMovement(0);
    }
    _moveDirectionLast = _moveDirection;
}

}  // namespace varnholt
