/*
 * Turns a weapon part in two stages on each physics step: first choose a goal rotation, then move
 * the current rotation towards it. The choice goes through SetTargetRotationAlong, which drops the
 * vertical part and converts to the ship's frame. UpdateAimTargetUnit is virtual, so a subclass
 * can change how a target is aimed at and keep the rest.
 */
#include "game/world/weapons/WorldUnitWeaponAimer.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/world/ai/WorldUnitBaseTarget.h"
#include "game/world/movement/WorldUnitBaseMovement.h"

namespace varnholt {

using engine::Quaternion;
using engine::Vector3;

void WorldUnitWeaponAimer::Reflect(engine::Reflector<WorldUnitWeaponAimer>& r) {
    r.Name("WorldUnitWeaponAimer")
        .Field("isSnapRotation", &WorldUnitWeaponAimer::_isSnapRotation)
        .Field("rotationSpeed", &WorldUnitWeaponAimer::_rotationSpeed)
        .Operation("SetTarget", &WorldUnitWeaponAimer::SetTarget)
        .Operation("ClearTarget", &WorldUnitWeaponAimer::ClearTarget)
        .Operation("SetOverrideAim", &WorldUnitWeaponAimer::SetOverrideAim)
        .Operation("SetPause", &WorldUnitWeaponAimer::SetPause);
}

void WorldUnitWeaponAimer::Awake() {
    _unit = gameObject()->GetComponentInParent<WorldUnitBaseMovement>(true);
    // Starting from the rotation the part already has keeps the first step from jumping.
    _aimRotationLast = transform().localRotation();
    _targetRotation = _aimRotationLast;
}

bool WorldUnitWeaponAimer::SetTargetRotationAlong(Vector3 worldDirection) {
    worldDirection.y = 0;
    if (worldDirection.sqrMagnitude() < 1e-10f) return false;
    WorldUnitBaseMovement* ship = unit();
    const Quaternion heading = ship ? ship->transform().rotation() : Quaternion::identity();
    // Removes the ship's own heading: with the ship at yaw 90 and the direction at yaw 120, the
    // local goal is yaw 30.
    _targetRotation = Quaternion::Inverse(heading) * Quaternion::LookRotation(worldDirection);
    return true;
}

void WorldUnitWeaponAimer::UpdateAimTargetUnit() {
    SetTargetRotationAlong(_targetUnit->transform().position() - transform().position());
}

void WorldUnitWeaponAimer::FixedUpdate() {
    if (!_isPaused) {
        // The limit is on the squared length, so a direction shorter than 0.00001 counts as none.
        if (_aimDirectionOverride.sqrMagnitude() >= 1e-10f)
            SetTargetRotationAlong(_aimDirectionOverride);
        else if (_targetUnit && _targetUnit->IsAlive())
            UpdateAimTargetUnit();
        else
            _targetRotation = Quaternion::identity();
    }
    // Runs while paused too, towards the kept goal. At speed 100 and a step of 0.02 s it turns at
    // most 2 degrees.
    _aimRotationLast = _isSnapRotation
                           ? _targetRotation
                           : Quaternion::RotateTowards(_aimRotationLast, _targetRotation,
                                                       _rotationSpeed * engine::Time::deltaTime());
    transform().SetLocalRotation(_aimRotationLast);
}

}  // namespace varnholt
