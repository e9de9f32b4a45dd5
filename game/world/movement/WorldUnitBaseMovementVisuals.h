// The parts of a ship that only show its movement: each finds the ship's movement among its
// parents when created and poses its own object from it.
//
//   WorldUnitBaseMovementPropellerTurner   spins about local z with the ship's speed
//   WorldUnitBaseMovementRudderAligner     shows the heading the ship is turning to
//   WorldUnitBaseMovementVesselTilter      heels the hull out of its turns
//   WorldUnitBaseMovementAnimatorSpeedSetter  the animator's "MovementSpeed" (never below 0.1)
//   WorldUnitBaseMovementTrail             the wake, created when the ship starts
#pragma once

#include "engine/assets/asset_reference.h"
#include "engine/core/component.h"
#include "engine/core/life.h"
#include "engine/core/math.h"

namespace engine {
class Animator;
template <class T>
class Reflector;
}  // namespace engine

namespace varnholt {

class Vfx;
class WorldUnitBaseMovement;

// Finds the ship's movement among the parents when created.
class WorldUnitBaseMovementVisual : public engine::Component {
public:
    WorldUnitBaseMovement* movement() const { return _movement.get(); }

protected:
    void Awake() override;
    engine::Ref<WorldUnitBaseMovement> _movement;
};

class WorldUnitBaseMovementPropellerTurner : public WorldUnitBaseMovementVisual {
public:
    static void Reflect(engine::Reflector<WorldUnitBaseMovementPropellerTurner>& r);

protected:
    void Update() override;

private:
    float _speedMultiplier = 35;  // degrees per world unit travelled
};

class WorldUnitBaseMovementRudderAligner : public WorldUnitBaseMovementVisual {
public:
    static void Reflect(engine::Reflector<WorldUnitBaseMovementRudderAligner>& r);

protected:
    void Update() override;

private:
    engine::Ref<engine::GameObject> _localizeAgainstParent;
    float _alignSpeed = 5;
};

class WorldUnitBaseMovementVesselTilter : public WorldUnitBaseMovementVisual {
public:
    static void Reflect(engine::Reflector<WorldUnitBaseMovementVesselTilter>& r);

protected:
    void Update() override;

private:
    float _angleMultiplier = -10;  // degrees of heel per radian per second of turn
    float _tiltSpeed = 10;
};

class WorldUnitBaseMovementAnimatorSpeedSetter : public WorldUnitBaseMovementVisual {
public:
    static void Reflect(engine::Reflector<WorldUnitBaseMovementAnimatorSpeedSetter>& r);
    static constexpr const char* kSpeedParameterName = "MovementSpeed";

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    engine::Ref<engine::Animator> _animator;
};

// The wake, made through the scene's effect service when the ship starts, follows this object
// in physics steps at its position plus `offset` (world space) and its rotation; once the ship
// is gone it stops and gives itself back. No effect service, no wake.
class WorldUnitBaseMovementTrail : public WorldUnitBaseMovementVisual {
public:
    static void Reflect(engine::Reflector<WorldUnitBaseMovementTrail>& r);

    Vfx* trail() const { return _trail.get(); }

protected:
    void Start() override;

private:
    engine::AssetReference _vfxTrail;
    engine::Vector3 _offset;
    engine::Ref<Vfx> _trail;
};

}  // namespace varnholt
