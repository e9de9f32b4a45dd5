// A shot the main camera can take: the place and heading of its own object, a lens, a priority
// and the blend by which the camera arrives at it. Every enabled virtual camera is a candidate;
// the camera director shows the one of highest priority (ties: the one enabled last), so a
// cut-scene takes over by enabling a shot of higher priority and hands back by disabling or
// destroying it.
#pragma once

#include <cstdint>
#include <span>

#include "engine/camera/camera_blend.h"
#include "engine/core/component.h"

namespace engine {

class VirtualCamera : public Component {
public:
    static void Reflect(Reflector<VirtualCamera>& r);
    ~VirtualCamera() override;

    int priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }
    // Degrees; 0 keeps the lens of the camera being driven.
    float fieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    // How the camera moves to this shot when it becomes the one shown.
    const CameraBlend& blendIn() const { return _blendIn; }
    void SetBlendIn(CameraBlend blend) { _blendIn = blend; }

    // The shot as it stands; `defaultFieldOfView` fills an unset lens.
    CameraPose Pose(float defaultFieldOfView) const;

    // The enabled virtual camera that wins, or nullptr when there is none.
    static VirtualCamera* Live();
    // Every enabled virtual camera, in the order they were enabled.
    static std::span<VirtualCamera* const> enabledCameras();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Leave();

    int _priority = 0;
    float _fieldOfView = 0;
    CameraBlend _blendIn;
    uint64_t _enabledSequence = 0;
    bool _listed = false;
};

}  // namespace engine
