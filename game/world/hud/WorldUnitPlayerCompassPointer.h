// The compass's pointer: while it has a target it turns towards it on the sea's plane, its icon
// lying flat and facing down towards the sea. Hidden until the compass shows it.
#pragma once

#include "engine/assets/transform_ref.h"
#include "engine/core/component.h"

namespace engine {
template <class T>
class Reflector;
}  // namespace engine

namespace varnholt {

class WorldUnitPlayerCompassPointer : public engine::Component {
public:
    static void Reflect(engine::Reflector<WorldUnitPlayerCompassPointer>& r);

    bool isIn() const { return _isIn; }
    engine::Transform* targetTransform() const { return _targetTransform.get(); }
    engine::Transform* iconTransform() const { return _iconTransform.get(); }

    void SetTarget(engine::Transform* targetTransform);
    void TransitionIn() { SetIn(); }
    void TransitionOut() { SetOut(); }
    void SetIn();
    void SetOut();
    // −1 without a target.
    float GetDistanceToTarget() const;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::TransformRef _iconTransform;
    engine::TransformRef _targetTransform;
    bool _isIn = false;
};

}  // namespace varnholt
