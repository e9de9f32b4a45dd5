/*
 * Poses the visible parts of a ship from its movement and never writes back to the movement's
 * state. The shared base looks the movement up once in Awake, and the parts that need it skip
 * their work while there is none. Propeller, rudder and heel update every frame, the animator
 * every physics step. Rudder and heel cover a share of the remaining angle each frame, so they
 * ease towards the wanted pose. The wake alone reads nothing from the movement: it is created once
 * and given this object's transform to follow.
 */
#include "game/world/movement/WorldUnitBaseMovementVisuals.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/world/movement/WorldUnitBaseMovement.h"
#include "game/world/vfx/Vfx.h"
#include "game/world/vfx/VfxController.h"

namespace varnholt {

using engine::Quaternion;
using engine::Vector3;

void WorldUnitBaseMovementVisual::Awake() {
    _movement = gameObject()->GetComponentInParent<WorldUnitBaseMovement>(true);
}

// [SECTION] Propeller

void WorldUnitBaseMovementPropellerTurner::Reflect(
    engine::Reflector<WorldUnitBaseMovementPropellerTurner>& r) {
    r.Name("WorldUnitBaseMovementPropellerTurner")
        .Field("speedMultiplier", &WorldUnitBaseMovementPropellerTurner::_speedMultiplier);
}

void WorldUnitBaseMovementPropellerTurner::Update() {
    WorldUnitBaseMovement* m = movement();
    if (!m) return;
    // Magnitude has no sign, so the propeller turns the same way when the hull moves astern. At 4
    // units per second, multiplier 35 and a 0.02 second frame it turns 2.8 degrees.
    float degrees = m->velocity().magnitude() * _speedMultiplier * engine::Time::deltaTime();
    transform().Rotate({0, 0, degrees}, engine::Space::Self);
}

// [SECTION] Rudder

void WorldUnitBaseMovementRudderAligner::Reflect(
    engine::Reflector<WorldUnitBaseMovementRudderAligner>& r) {
    r.Name("WorldUnitBaseMovementRudderAligner")
        .Field("localizeAgainstParent", &WorldUnitBaseMovementRudderAligner::_localizeAgainstParent)
        .Field("alignSpeed", &WorldUnitBaseMovementRudderAligner::_alignSpeed);
}

void WorldUnitBaseMovementRudderAligner::Update() {
    WorldUnitBaseMovement* m = movement();
    engine::GameObject* parent = _localizeAgainstParent.get();
    if (!m || !parent) return;
    // Takes the parent's rotation out of the world heading, because the result is set as a local
    // rotation: a parent at 30 degrees and a target of 90 give 60.
    Quaternion wanted = Quaternion::Inverse(parent->transform().rotation()) * m->targetRotation();
    transform().SetLocalRotation(Quaternion::Slerp(transform().localRotation(), wanted,
                                                   _alignSpeed * engine::Time::deltaTime()));
}

// [SECTION] Heel

void WorldUnitBaseMovementVesselTilter::Reflect(
    engine::Reflector<WorldUnitBaseMovementVesselTilter>& r) {
    r.Name("WorldUnitBaseMovementVesselTilter")
        .Field("angleMultiplier", &WorldUnitBaseMovementVesselTilter::_angleMultiplier)
        .Field("tiltSpeed", &WorldUnitBaseMovementVesselTilter::_tiltSpeed);
}

void WorldUnitBaseMovementVesselTilter::Update() {
    WorldUnitBaseMovement* m = movement();
    if (!m) return;
    Vector3 e = transform().localEulerAngles();
    // Turning at 0.5 radians per second with the default -10 gives a heel of -5 degrees; on a
    // straight course it returns to 0.
    float heel = m->angularVelocity().y * _angleMultiplier;
    // Angles need LerpAngle: from 355 to 5 it passes through 0, where a plain lerp would roll the
    // hull back through 180. Only z changes; x and y keep their values.
    e.z = engine::Mathf::LerpAngle(e.z, heel, _tiltSpeed * engine::Time::deltaTime());
    transform().SetLocalEulerAngles(e);
}

// [SECTION] Animator speed

void WorldUnitBaseMovementAnimatorSpeedSetter::Reflect(
    engine::Reflector<WorldUnitBaseMovementAnimatorSpeedSetter>& r) {
    r.Name("WorldUnitBaseMovementAnimatorSpeedSetter");
}

void WorldUnitBaseMovementAnimatorSpeedSetter::Awake() {
    // The base lookup must still run here, or the movement stays empty and FixedUpdate returns
    // early each time.
    WorldUnitBaseMovementVisual::Awake();
    _animator = GetComponent<engine::Animator>();
}

void WorldUnitBaseMovementAnimatorSpeedSetter::FixedUpdate() {
    WorldUnitBaseMovement* m = movement();
    engine::Animator* animator = _animator.get();
    if (!m || !animator) return;
    // A speed share of 0.05 is sent as 0.1, so the parameter stays above zero even when the ship
    // is stopped.
    animator->SetFloat(kSpeedParameterName, std::max(m->GetSpeedPercent(), 0.1f));
}

// [SECTION] Wake

void WorldUnitBaseMovementTrail::Reflect(engine::Reflector<WorldUnitBaseMovementTrail>& r) {
    r.Name("WorldUnitBaseMovementTrail")
        .Field("vfxTrail", &WorldUnitBaseMovementTrail::_vfxTrail)
        .Field("offset", &WorldUnitBaseMovementTrail::_offset);
}

void WorldUnitBaseMovementTrail::Start() {
    VfxController* effects = VfxController::instance();
    if (_vfxTrail.empty() || !effects) return;
    // The offset is used twice: added to the starting position, and handed over for the following.
    _trail = effects->CreateVfx(_vfxTrail, transform().position() + _offset, transform().rotation(),
                                &transform(), true, _offset);
}

}  // namespace varnholt
