// A perspective camera. The renderer draws every enabled camera in order of `depth` (lowest
// first), each into the whole picture.
//
// Screen points are in pixels from the bottom-left corner of the picture, with z the distance
// in world units in front of the camera; viewport points run 0..1 the same way. The user
// interface (top-left origin) converts with y' = Screen::height() − y.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/math.h"
#include "engine/core/registered_component.h"
#include "engine/render/ray.h"

namespace engine {

template <class T>
class Reflector;

class Image;
class Light;

enum class CameraClearFlags { Sky, SolidColor, Depth, Nothing };

class Camera : public RegisteredComponent<Camera> {
public:
    static void Reflect(engine::Reflector<Camera>& r);
    // The enabled camera marked main that was enabled first, else nullptr.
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
    // Bit n set: draws renderers on layer n. The sea is on layer 0.
    uint32_t cullingMask() const { return _cullingMask; }
    void SetCullingMask(uint32_t mask) { _cullingMask = mask; }
    bool DrawsLayer(int layer) const {
        return layer >= 0 && layer < 32 && (_cullingMask >> layer & 1u) != 0;
    }
    // With a target image the camera draws into it (at the image's size) instead of the
    // screen, before the screen's cameras, every frame: ship previews shown by the interface.
    const std::shared_ptr<Image>& targetImage() const { return _targetImage; }
    void SetTargetImage(std::shared_ptr<Image> image) { _targetImage = std::move(image); }
    // An authored target size (both above 0) makes the camera its own, transparent target
    // image of that size when it is created.
    int targetWidth() const { return _targetWidth; }
    int targetHeight() const { return _targetHeight; }
    // The light of this camera's picture in place of the sun; a light some camera names is
    // never the sun of the others. Null: the sun.
    Light* light() const { return _light.get(); }
    void SetLight(Light* light);

    // Picture size in pixels: the target image's, else the screen's.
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

protected:
    void Awake() override;

private:
    float _fieldOfView = 60;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000;
    CameraClearFlags _clearFlags = CameraClearFlags::Sky;
    Color _backgroundColor = Color(0.62f, 0.82f, 0.95f, 1);
    float _depth = 0;
    bool _isMain = true;
    uint32_t _cullingMask = 0xffffffffu;
    std::shared_ptr<Image> _targetImage;
    int _targetWidth = 0, _targetHeight = 0;
    Ref<Light> _light;
};

}  // namespace engine
