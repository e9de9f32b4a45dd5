// A ship's model drawn into a texture for the interface: the root of a ship's model-renderer
// template, with the model, a camera that draws into its own image and a light of its own.
// The model turns about the world's up axis at `_unitRotationSpeed` degrees a second.
//
// Each instance stands at a place of its own, far below the sea and apart from the others, so
// no world camera sees it and no two previews see each other.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/assets/transform_ref.h"
#include "engine/core/component.h"

namespace engine {
class Camera;
class Image;
template <class T>
class Reflector;
}  // namespace engine

namespace varnholt {

class UnitUIRenderer : public engine::Component {
public:
    // Depth below the sea and spacing of the places previews stand at.
    static constexpr float kPlaceDepth = -10000;
    static constexpr float kPlaceSpacing = 200;

    engine::Camera* renderCamera() const { return _renderCamera.get(); }
    // The picture the camera draws, for a raw image to show.
    std::shared_ptr<const engine::Image> renderTexture() const;
    engine::Transform* modelTransform() const { return _modelTransform.get(); }
    int32_t unitRotationSpeed() const { return _unitRotationSpeed; }

    void SetRotation(float x, float y, float z);
    void SetRotationSpeed(int32_t value) { _unitRotationSpeed = value; }
    void SetCameraToDefaultDistance();

    static void Reflect(engine::Reflector<UnitUIRenderer>& r);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::TransformRef _modelTransform;
    engine::Ref<engine::Camera> _renderCamera;
    int32_t _unitRotationSpeed = 0;
    int _place = -1;
};

}  // namespace varnholt
