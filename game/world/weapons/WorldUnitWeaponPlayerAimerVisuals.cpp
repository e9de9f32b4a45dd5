/*
 * Drives one marker image from two independent inputs: the aim direction sets its visibility and
 * rotation, and the recharge state sets its colour. Each method does nothing when no image is
 * assigned.
 */
#include "game/world/weapons/WorldUnitWeaponPlayerAimerVisuals.h"

#include "engine/assets/reflection.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace varnholt {

using engine::Vector3;

void WorldUnitWeaponPlayerAimerVisuals::Reflect(
    engine::Reflector<WorldUnitWeaponPlayerAimerVisuals>& r) {
    r.Name("WorldUnitWeaponPlayerAimerVisuals")
        .Field("aimingVisualImage", &WorldUnitWeaponPlayerAimerVisuals::_aimingVisualImage)
        .Operation("SetAim", &WorldUnitWeaponPlayerAimerVisuals::SetAim)
        .Operation("SetRechargeStatus", &WorldUnitWeaponPlayerAimerVisuals::SetRechargeStatus);
}

// Keeps the marker hidden until the first SetAim with a real direction.
void WorldUnitWeaponPlayerAimerVisuals::Awake() {
    if (engine::MeshRenderer* image = _aimingVisualImage.get()) image->SetVisible(false);
}

void WorldUnitWeaponPlayerAimerVisuals::SetAim(Vector3 direction) {
    engine::MeshRenderer* image = _aimingVisualImage.get();
    if (!image) return;
    const bool aiming = direction.sqrMagnitude() >= 1e-10f;
    image->SetVisible(aiming);
    // Turned only for a usable direction, since a zero vector has no heading to look along. A
    // hidden marker keeps its last rotation.
    if (aiming) transform().SetRotation(engine::Quaternion::LookRotation(direction));
}

void WorldUnitWeaponPlayerAimerVisuals::SetRechargeStatus(bool isRecharged) {
    if (engine::MeshRenderer* image = _aimingVisualImage.get())
        image->material()->SetColor(engine::Material::kColorName,
                                    isRecharged ? kRechargedColor : kRechargingColor);
}

}  // namespace varnholt
