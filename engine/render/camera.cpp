/*
 * Picks the main camera and converts points between world, viewport and screen space. The way from
 * world to viewport goes through the view and projection matrices; the way back is worked out from
 * the field of view and aspect, without inverting a matrix. Screen conversions only scale by the
 * picture size and pass through viewport space. Nothing is cached, so results follow the current
 * transform, lens and target size.
 */
#include "engine/render/camera.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/image.h"
#include "engine/render/light.h"
#include "engine/system/screen.h"

namespace engine {

Camera* Camera::main() {
    World* world = World::current();
    if (!world) return nullptr;
    // Cameras whose object is about to be destroyed are passed over, so a replacement marked main
    // is found at once.
    for (Camera* camera : world->registry<Camera>().all())
        if (camera->isMain() && !camera->gameObject()->pendingDestroy()) return camera;
    return nullptr;
}

void Camera::Awake() {
    // An image assigned before Awake is kept.
    if (_targetWidth > 0 && _targetHeight > 0 && !_targetImage)
        _targetImage = std::make_shared<Image>(_targetWidth, _targetHeight);
}

void Camera::SetLight(Light* light) { _light = light; }

int Camera::pixelWidth() const {
    // An empty target image counts as none, so the size falls back to the screen's.
    return _targetImage && !_targetImage->empty() ? _targetImage->width() : Screen::width();
}
int Camera::pixelHeight() const {
    return _targetImage && !_targetImage->empty() ? _targetImage->height() : Screen::height();
}
float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    // Rigid part only: a scaled camera object does not distort the picture.
    return Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one()).inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    return Matrix4x4::Perspective(_fieldOfView, aspect(), _nearClipPlane, _farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
    Vector4 clip = projectionMatrix() * Vector4(view, 1);
    // A point in the camera's own plane has w near 0; the tiny substitute avoids dividing by zero.
    // After the division -1..1 becomes 0..1, so x equal to w gives 1, the right edge. Points
    // behind the camera also yield x and y, so callers must check z.
    float w = std::fabs(clip.w) < 1e-12f ? 1e-12f : clip.w;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

// With a 60 degree field of view and z = 10, halfHeight is tan(30°) × 10, about 5.77: viewport y =
// 1 lies 5.77 above the axis and y = 0.5 on it.
Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    // On the plane z = viewport.z in front of the camera.
    float halfHeight = std::tan(_fieldOfView * 0.5f * Mathf::kDeg2Rad) * viewport.z;
    float halfWidth = halfHeight * aspect();
    Vector3 local((viewport.x * 2 - 1) * halfWidth, (viewport.y * 2 - 1) * halfHeight, viewport.z);
    const Transform& t = transform();
    // Scale is left out here as in worldToCameraMatrix, so that the two directions undo each
    // other.
    return t.position() + t.rotation() * local;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    return {screen.x / pixelWidth(), screen.y / pixelHeight(), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    return {viewport.x * pixelWidth(), viewport.y * pixelHeight(), viewport.z};
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    // The ray starts on the near plane, not at the camera. Its direction is the offset between the
    // two, so the near distance must be above 0 or the direction vanishes.
    Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, _nearClipPlane});
    Vector3 origin = transform().position();
    return Ray(nearPoint, nearPoint - origin);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

}  // namespace engine
