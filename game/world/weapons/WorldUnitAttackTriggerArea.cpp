/*
 * Deals area damage in one pass per trigger. The object's own collider serves only as a shape: its
 * centre, size and scale become an overlap query on the target layer. The colliders found are
 * reduced to distinct targets, and each goes once through the common damage rule with the values
 * last taken for a level.
 */
#include "game/world/weapons/WorldUnitAttackTriggerArea.h"

#include <algorithm>

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "game/world/ai/WorldUnitBaseTarget.h"
#include "game/world/weapons/WorldUnitAttack.h"

namespace varnholt {

using engine::Vector3;

void WorldUnitAttackTriggerArea::Reflect(engine::Reflector<WorldUnitAttackTriggerArea>& r) {
    r.Name("WorldUnitAttackTriggerArea")
        .Base<WorldUnitAttackTrigger>()
        .Field("attackValues", &WorldUnitAttackTriggerArea::_attackValues);
}

void WorldUnitAttackTriggerArea::Awake() { _collider = GetComponent<engine::Collider>(); }

std::vector<engine::Collider*> WorldUnitAttackTriggerArea::CollidersInside() const {
    engine::PhysicsWorld* physics = engine::PhysicsWorld::current();
    engine::Collider* collider = _collider.get();
    if (!physics || !collider) return {};
    const uint32_t mask = engine::PhysicsLayers::GetMask({kTargetLayer});
    const engine::Transform& t = transform();
    const Vector3 centre = t.TransformPoint(collider->center());
    // The query takes half extents: a size of (2, 1, 4) at scale (1, 1, 3) gives (1, 0.5, 6).
    if (auto* box = dynamic_cast<engine::BoxCollider*>(collider))
        return physics->OverlapBox(centre, Vector3::Scale(t.lossyScale(), box->size()) * 0.5f,
                                   t.rotation(), mask);
    if (auto* sphere = dynamic_cast<engine::SphereCollider*>(collider)) {
        const Vector3 s = t.lossyScale();
        // A sphere stays round under uneven scale by taking the largest axis, sign ignored: radius
        // 0.5 at scale (1, 2, -3) becomes 1.5.
        const float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
        return physics->OverlapSphere(centre, sphere->radius() * scale, mask);
    }
    return {};
}

void WorldUnitAttackTriggerArea::Trigger() {
    std::vector<WorldUnitBaseTarget*> hit;
    for (engine::Collider* collider : CollidersInside()) {
        WorldUnitBaseTarget* target = WorldUnitBaseTarget::Of(*collider);
        if (!target || std::find(hit.begin(), hit.end(), target) != hit.end()) continue;
        // Recorded before the damage rule is asked, so a refused target is not tried again through
        // another of its colliders.
        hit.push_back(target);
        WorldUnitAttack::TryApplyDamage(ownTargetGroup(), *target, _attackValues.damageValues,
                                        target->transform().position());
    }
}

}  // namespace varnholt
