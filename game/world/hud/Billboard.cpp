/*
 * Copies the main camera's forward and up directions in LateUpdate, so the object lies parallel to
 * the screen wherever it stands, instead of turning towards the camera's position.
 */
#include "game/world/hud/Billboard.h"

#include "engine/assets/reflection.h"
#include "engine/render/camera.h"

namespace varnholt {

void Billboard::Reflect(engine::Reflector<Billboard>& r) { r.Name("Billboard"); }

void Billboard::LateUpdate() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Transform& eye = camera->transform();
    transform().SetRotation(engine::Quaternion::LookRotation(eye.forward(), eye.up()));
}

}  // namespace varnholt
