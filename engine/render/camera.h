// A perspective camera. The renderer draws every enabled camera in order of `depth` (lowest
// first), each into the whole picture.
//
// Screen points are in pixels from the bottom-left corner of the picture, with z the distance
// in world units in front of the camera; viewport points run 0..1 the same way. The user
// interface (top-left origin) converts with y' = Screen::height() − y.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/ray.h"

namespace engine {

enum class CameraClearFlags { Sky, SolidColor, Depth, Nothing };

class Camera : public Component {
public:
    // The first enabled camera marked main (in hierarchy order), else nullptr.
    static Camera* main();

    float fieldOfView() const { return _fieldOfView; }  // vertical, degrees
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float nearClipPlane() const { return _nearClipPlane; }
    void SetNearClipPlane(float d) { _nearClipPlane = d; }
    float farClipPlane() const { return _farClipPlane; }
    void SetFarClipPlane(float d) { _farClipPlane = d; }
    CameraClearFlags clearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
    // Solid colour clears use it; sky clears use it for the horizon.
    Color backgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color c) { _backgroundColor = c; }
    float depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    bool isMain() const { return _isMain; }
    void SetIsMain(bool main) { _isMain = main; }

    // Picture size in pixels (the screen's).
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;

private:
    float _fieldOfView = 60;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000;
    CameraClearFlags _clearFlags = CameraClearFlags::Sky;
    Color _backgroundColor = Color(0.62f, 0.82f, 0.95f, 1);
    float _depth = 0;
    bool _isMain = true;
};

}  // namespace engine
