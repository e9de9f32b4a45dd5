// Drives the camera on its own object from the virtual cameras: it shows the live one (see
// VirtualCamera::Live) and, when another one wins, blends from the picture it was showing to
// the new shot with the new shot's blend-in. The first shot, and any shot after a frame with
// none, is cut to. While no virtual camera is enabled the camera stays where it is.
//
// A blend interrupted by yet another switch starts from the picture of that moment; an
// outgoing shot that is destroyed during its blend is held where it was last seen.
#pragma once

#include "engine/camera/camera_blend.h"
#include "engine/core/component.h"
#include "engine/core/life.h"

namespace engine {

class Camera;
class VirtualCamera;

class CameraDirector : public Component {
public:
    static void Reflect(Reflector<CameraDirector>& r);
    // After every virtual camera has placed itself.
    static constexpr int kExecutionOrder = 1100;

    // The shot shown (or blended to), nullptr before the first one.
    VirtualCamera* liveCamera() const { return _live.get(); }
    bool isBlending() const { return _blending; }
    // Share of the live shot in the picture, 0..1 (1 outside blends).
    float blendWeight() const { return _weight; }
    const CameraPose& pose() const { return _pose; }
    // Blends on real time, so they run on while the game's time is slowed or stopped.
    bool unscaledTime() const { return _unscaledTime; }
    void SetUnscaledTime(bool unscaled) { _unscaledTime = unscaled; }

protected:
    void Awake() override;
    void OnEnable() override { _hasPose = false; }
    void LateUpdate() override;

private:
    void Switch(VirtualCamera* next);
    void Apply();

    Ref<Camera> _camera;
    float _lensFieldOfView = 60;  // the camera's own, for shots that leave the lens unset
    bool _unscaledTime = false;
    Ref<VirtualCamera> _live;
    Ref<VirtualCamera> _from;  // the outgoing shot while it still exists
    CameraPose _fromPose;
    CameraBlend _blend;
    float _elapsed = 0;
    float _weight = 1;
    bool _blending = false;
    CameraPose _pose;
    bool _hasPose = false;
};

}  // namespace engine
