#include "engine/camera/follow_camera.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace engine {

Vector3 FollowCamera::Goal() const { return _target->transform().position() + _targetOffset; }

void FollowCamera::Snap() {
    if (!_target) return;
    _focus = Goal();
    _velocity = Vector3::zero();
    _hasFocus = true;
    LateUpdate();
}

void FollowCamera::LateUpdate() {
    if (!_target) return;
    Vector3 goal = Goal();
    if (!_hasFocus || _smoothTime <= 0) {
        _focus = goal;
        _hasFocus = true;
    } else {
        float dt = Time::deltaTime();
        for (int axis = 0; axis < 3; ++axis)
            _focus[axis] =
                Mathf::SmoothDamp(_focus[axis], goal[axis], _velocity[axis], _smoothTime, 1e9f, dt);
    }
    Quaternion view = Quaternion::Euler(_pitch, _yaw, 0);
    transform().SetPositionAndRotation(_focus - view * Vector3::forward() * _distance, view);
}

}  // namespace engine
