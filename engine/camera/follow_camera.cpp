/*
 * Computes where a following camera stands and where it looks. LateUpdate and Snap both go through
 * Place, which eases a follow point and a look point after their targets with Follow, then derives
 * position and rotation from them. _settled decides between jumping and easing: Snap clears it,
 * and Place sets it once there is a follow target.
 */
#include "engine/camera/follow_camera.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace engine {

namespace {
Transform* TransformOf(const Ref<GameObject>& object) {
    return object ? &object->transform() : nullptr;
}
Ref<GameObject> ObjectOf(Transform* t) { return Ref<GameObject>(t ? t->gameObject() : nullptr); }
}  // namespace

Transform* FollowCamera::followTarget() const { return TransformOf(_followTarget); }
void FollowCamera::SetFollowTarget(Transform* target) { _followTarget = ObjectOf(target); }
Transform* FollowCamera::lookAtTarget() const { return TransformOf(_lookAtTarget); }
void FollowCamera::SetLookAtTarget(Transform* target) { _lookAtTarget = ObjectOf(target); }

void FollowCamera::SetTarget(Transform* target) {
    SetFollowTarget(target);
    SetLookAtTarget(target);
}

void FollowCamera::Snap() {
    _settled = false;
    Place();
}

void FollowCamera::LateUpdate() { Place(); }

void FollowCamera::Follow(Vector3& current, Vector3& velocity, Vector3 goal) const {
    if (!_settled || _damping <= 0) {
        current = goal;
        velocity = Vector3::zero();
        return;
    }
    float dt = Time::deltaTime();
    // Each axis keeps its own velocity between frames, which SmoothDamp needs to continue the
    // motion; 1e9 leaves the speed practically unlimited.
    for (int axis = 0; axis < 3; ++axis)
        current[axis] =
            Mathf::SmoothDamp(current[axis], goal[axis], velocity[axis], _damping, 1e9f, dt);
}

void FollowCamera::Place() {
    Transform* follow = followTarget();
    if (!follow) return;
    Follow(_followPoint, _followVelocity, follow->position());
    Transform* look = lookAtTarget();
    if (look) Follow(_lookPoint, _lookVelocity, look->position() + _lookAtOffset);
    // Set only after both points were followed, so the look point jumps on the first placement
    // too.
    _settled = true;
    Vector3 position = _followPoint + _offset;
    // Without a look-at target, the offset (0, 26, -22) gives the view (0, -26, 22), back to the
    // follow point.
    Vector3 view = look ? _lookPoint - position : -_offset;
    // A near-zero view has no usable direction, so the rotation stays as it was.
    if (view.sqrMagnitude() < 1e-8f) {
        transform().SetPosition(position);
        return;
    }
    // Straight down has no horizon to keep upright: the top of the picture faces +z then.
    Vector3 up = Vector3::Cross(view, Vector3::up()).sqrMagnitude() < 1e-8f * view.sqrMagnitude()
                     ? Vector3::forward()
                     : Vector3::up();
    transform().SetPositionAndRotation(position, Quaternion::LookRotation(view, up));
}

}  // namespace engine
