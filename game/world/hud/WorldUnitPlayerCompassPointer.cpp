/*
 * Keeps a pointer turned towards a target on the horizontal plane. SetIn and SetOut switch the
 * flag and the game object together, and Awake runs SetOut first. Without a target, Update leaves
 * the rotation as it was.
 */
#include "game/world/hud/WorldUnitPlayerCompassPointer.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"

namespace varnholt {

using engine::Quaternion;
using engine::Vector3;

void WorldUnitPlayerCompassPointer::Reflect(engine::Reflector<WorldUnitPlayerCompassPointer>& r) {
    r.Name("WorldUnitPlayerCompassPointer")
        .Field("iconTransform", &WorldUnitPlayerCompassPointer::_iconTransform);
}

void WorldUnitPlayerCompassPointer::Awake() { SetOut(); }

void WorldUnitPlayerCompassPointer::SetTarget(engine::Transform* targetTransform) {
    // Stored through the game object; a null transform clears the target.
    _targetTransform.object = targetTransform ? targetTransform->gameObject() : nullptr;
}

void WorldUnitPlayerCompassPointer::SetIn() {
    _isIn = true;
    gameObject()->SetActive(true);
}

void WorldUnitPlayerCompassPointer::SetOut() {
    _isIn = false;
    gameObject()->SetActive(false);
}

float WorldUnitPlayerCompassPointer::GetDistanceToTarget() const {
    engine::Transform* target = _targetTransform.get();
    // Full distance, height included: an offset of (3, 4, 0) gives 5, though Update turns by (3,
    // 0, 0) alone.
    return target ? (target->position() - transform().position()).magnitude() : -1.0f;
}

void WorldUnitPlayerCompassPointer::Update() {
    engine::Transform* target = _targetTransform.get();
    if (!target) return;
    Vector3 to = target->position() - transform().position();
    to.y = 0;
    // Below 0.0001 units there is no usable direction, so the last heading stays.
    if (to.sqrMagnitude() < 1e-8f) return;
    transform().SetRotation(Quaternion::LookRotation(to));
    // Forward is down and the up hint is the heading, so the icon's top edge points at the target.
    if (engine::Transform* icon = _iconTransform.get())
        icon->SetRotation(Quaternion::LookRotation(Vector3::down(), to));
}

}  // namespace varnholt
