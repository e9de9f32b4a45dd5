/*
 * Shows the live virtual camera by writing its pose to this object's transform and camera.
 * LateUpdate detects a change of shot and lets Switch set up the blend, then mixes the outgoing
 * and live poses and hands the result to Apply. _pose keeps the last picture shown, from which the
 * next blend can start.
 */
#include "engine/camera/camera_director.h"

#include "engine/camera/virtual_camera.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"

namespace engine {

void CameraDirector::Awake() {
    _camera = Ref<Camera>(GetComponent<Camera>());
    // Saved here because Apply later overwrites the camera's lens.
    if (_camera) _lensFieldOfView = _camera->fieldOfView();
}

void CameraDirector::LateUpdate() {
    VirtualCamera* live = VirtualCamera::Live();
    if (!live) {
        // Nothing to show: the next shot is cut to.
        _live.reset();
        _from.reset();
        _blending = false;
        _weight = 1;
        _hasPose = false;
        return;
    }
    if (live != _live.get())
        Switch(live);
    else if (_blending)
        _elapsed += _unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();

    CameraPose target = live->Pose(_lensFieldOfView);
    if (_blending) {
        if (VirtualCamera* from = _from.get()) _fromPose = from->Pose(_lensFieldOfView);
        _weight = _blend.Weight(_elapsed);
        if (_weight >= 1) {
            _blending = false;
            _from.reset();
        }
    }
    _pose = _blending ? CameraPose::Lerp(_fromPose, target, _weight) : target;
    _hasPose = true;
    Apply();
}

void CameraDirector::Switch(VirtualCamera* next) {
    // A live outgoing shot keeps moving during the blend; mid-blend, the mixed picture is frozen.
    _from = _hasPose && !_blending ? _live : Ref<VirtualCamera>();
    _fromPose = _pose;
    _blend = next->blendIn();
    // A cut or a zero duration already has weight 1 at time 0, so no blend begins.
    _blending = _hasPose && !_blend.IsDone(0);
    _elapsed = 0;
    _weight = _blending ? 0 : 1;
    // Assigned last, as _from above is taken from the old _live.
    _live = Ref<VirtualCamera>(next);
}

void CameraDirector::Apply() {
    transform().SetPositionAndRotation(_pose.position, _pose.rotation);
    if (_camera) _camera->SetFieldOfView(_pose.fieldOfView);
}

}  // namespace engine
