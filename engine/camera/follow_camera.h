// Keeps its object (a camera) behind and above a target at a fixed pitch and heading, as the
// battle's 3/4 top-down view wants, easing after the target so turns and bumps stay smooth.
// Runs its late step after everyone else's, so it sees where the target ended the frame.
#pragma once

#include "engine/core/component.h"
#include "engine/core/life.h"
#include "engine/core/math.h"

namespace engine {

template <class T>
class Reflector;

class FollowCamera : public Component {
public:
    static void Reflect(engine::Reflector<FollowCamera>& r);
    static constexpr int kExecutionOrder = 1000;

    // What is followed and looked at; nothing happens while it is gone.
    GameObject* target() const { return _target.get(); }
    void SetTarget(GameObject* target) { _target = Ref<GameObject>(target); }
    float distance() const { return _distance; }
    void SetDistance(float d) { _distance = d; }
    float pitch() const { return _pitch; }  // degrees down from the horizon
    void SetPitch(float degrees) { _pitch = degrees; }
    float yaw() const { return _yaw; }  // world heading of the view, degrees
    void SetYaw(float degrees) { _yaw = degrees; }
    // Seconds to close most of the gap to the target (0: rigid).
    float smoothTime() const { return _smoothTime; }
    void SetSmoothTime(float s) { _smoothTime = s; }
    // Point looked at, relative to the target's position (world axes).
    Vector3 targetOffset() const { return _targetOffset; }
    void SetTargetOffset(Vector3 o) { _targetOffset = o; }

    // Jumps to the resting place at once (after a teleport or on the first frame).
    void Snap();

protected:
    void Start() override { Snap(); }
    void LateUpdate() override;

private:
    Vector3 Goal() const;

    Ref<GameObject> _target;
    float _distance = 34;
    float _pitch = 50;
    float _yaw = 0;
    float _smoothTime = 0.25f;
    Vector3 _targetOffset = Vector3(0, 1, 0);
    Vector3 _focus;
    Vector3 _velocity;
    bool _hasFocus = false;
};

}  // namespace engine
