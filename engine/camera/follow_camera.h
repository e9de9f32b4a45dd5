// The battle's shot: a virtual camera that keeps its object at a fixed offset from a followed
// target and turns it to a look-at target, easing after both so turns and bumps stay smooth.
// With the ship as both targets it gives the 3/4 top-down view. It places its own object, so
// it sits on an object of its own, never on the camera it drives.
// Runs its late step after everyone else's (but before the director's), so it sees where the
// targets ended the frame.
#pragma once

#include "engine/camera/virtual_camera.h"
#include "engine/core/life.h"
#include "engine/core/math.h"

namespace engine {

class FollowCamera : public VirtualCamera {
public:
    static void Reflect(Reflector<FollowCamera>& r);
    static constexpr int kExecutionOrder = 1000;

    // Followed and looked at; the camera holds still while the followed target is gone, and
    // looks along its offset (towards the followed target) when it has no look-at target.
    Transform* followTarget() const;
    void SetFollowTarget(Transform* target);
    Transform* lookAtTarget() const;
    void SetLookAtTarget(Transform* target);
    // Both at once (the camera eases over to it; Snap to jump).
    void SetTarget(Transform* target);

    // From the followed target to the camera, in world axes.
    Vector3 offset() const { return _offset; }
    void SetOffset(Vector3 offset) { _offset = offset; }
    // Point looked at, relative to the look-at target (world axes).
    Vector3 lookAtOffset() const { return _lookAtOffset; }
    void SetLookAtOffset(Vector3 offset) { _lookAtOffset = offset; }
    // Seconds to close most of the gap to a moved target (0: rigid).
    float damping() const { return _damping; }
    void SetDamping(float seconds) { _damping = seconds; }

    // Jumps to the resting place at once (after a teleport or on the first frame).
    void Snap();

protected:
    void Start() override { Snap(); }
    void LateUpdate() override;

private:
    // Eases `current` after `goal`; jumps when rigid or on the first frame.
    void Follow(Vector3& current, Vector3& velocity, Vector3 goal) const;
    void Place();

    Ref<GameObject> _followTarget;
    Ref<GameObject> _lookAtTarget;
    Vector3 _offset = Vector3(0, 26, -22);
    Vector3 _lookAtOffset = Vector3(0, 1, 0);
    float _damping = 0.25f;
    Vector3 _followPoint, _followVelocity;
    Vector3 _lookPoint, _lookVelocity;
    bool _settled = false;
};

}  // namespace engine
