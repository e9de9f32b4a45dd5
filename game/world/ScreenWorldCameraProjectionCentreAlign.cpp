#include "game/world/ScreenWorldCameraProjectionCentreAlign.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"

namespace varnholt {

void ScreenWorldCameraProjectionCentreAlign::Awake() { FindCamera(); }

void ScreenWorldCameraProjectionCentreAlign::FindCamera() {
    engine::Camera* camera = engine::Camera::main();
    _camera = camera ? camera->gameObject() : nullptr;
}

void ScreenWorldCameraProjectionCentreAlign::Update() {
    // The main camera comes with the arena's art, which loads after this object.
    if (!_camera) FindCamera();
    if (!_camera) return;
    engine::Transform* camera = &_camera->transform();
    engine::Vector3 p = camera->position();
    float pitch = camera->eulerAngles().x * 0.017453292f;
    float tangent = std::tan(pitch);
    // Level or upward: the view's centre never meets the sea.
    if (tangent <= 0) return;
    transform().SetPosition(engine::Vector3(p.x, 0, p.z + p.y / tangent));
}

}  // namespace varnholt
