/*
 * Turns the start of a physical contact into ram damage and a push. The contact's collider is
 * resolved to a target, the common damage rule decides, and only an accepted hit goes on to the
 * forces.
 */
#include "game/world/weapons/WorldUnitAttackTriggerCollision.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/world/ai/WorldUnitBaseTarget.h"
#include "game/world/weapons/WorldUnitAttack.h"

namespace varnholt {

using engine::Vector3;

void WorldUnitAttackTriggerCollision::Reflect(
    engine::Reflector<WorldUnitAttackTriggerCollision>& r) {
    r.Name("WorldUnitAttackTriggerCollision")
        .Base<WorldUnitAttackTrigger>()
        .Field("collisionSeperationForce",
               &WorldUnitAttackTriggerCollision::_collisionSeperationForce)
        .Field("attackValues", &WorldUnitAttackTriggerCollision::_attackValues);
}

void WorldUnitAttackTriggerCollision::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.collider) return;
    WorldUnitBaseTarget* other = WorldUnitBaseTarget::Of(*collision.collider);
    // Contacts with scenery or with the ship's own colliders do nothing.
    if (!other || other == ownTarget()) return;
    const Vector3 otherPosition = other->transform().position();
    if (!WorldUnitAttack::TryApplyDamage(ownTargetGroup(), *other, _attackValues.damageValues,
                                         otherPosition))
        return;
    // Flattened so that the push does not lift or sink a ship. An offset of (3, 2, 4) becomes (3,
    // 0, 4), and its direction (0.6, 0, 0.8) is scaled by the force.
    Vector3 away = otherPosition - transform().position();
    away.y = 0;
    const Vector3 push = away.normalized() * _collisionSeperationForce;
    // Either side may lack a body; the other is still pushed.
    if (collision.rigidbody) collision.rigidbody->AddForce(push);
    if (auto* own = GetComponent<engine::Rigidbody>()) own->AddForce(-push);
}

}  // namespace varnholt
