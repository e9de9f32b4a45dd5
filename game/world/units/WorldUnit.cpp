/*
 * Answers where a ship is, how it is turned and how fast it moves by asking its hull, which Awake
 * finds among the children. Until Awake has run, or on a ship without a hull, the root's own
 * transform answers and the velocity is zero.
 */
#include "game/world/units/WorldUnit.h"

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"
#include "game/world/units/WorldUnitBase.h"

namespace varnholt {

void WorldUnit::Awake() { _base = gameObject()->GetComponentInChildren<WorldUnitBase>(true); }

engine::Vector3 WorldUnit::position() const {
    WorldUnitBase* base = Base();
    return base ? base->transform().position() : transform().position();
}

engine::Quaternion WorldUnit::rotation() const {
    WorldUnitBase* base = Base();
    return base ? base->transform().rotation() : transform().rotation();
}

engine::Vector3 WorldUnit::velocity() const {
    WorldUnitBase* base = Base();
    engine::Rigidbody* body = base ? base->rigidbody() : nullptr;
    return body ? body->velocity() : engine::Vector3();
}

}  // namespace varnholt
