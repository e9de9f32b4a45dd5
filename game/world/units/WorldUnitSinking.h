// A sunk ship's wreck going down: over `duration` seconds it heels over to `heelAngle` degrees
// (most of it at once), and settles `depth` units below its start tipping its bow by
// `pitchAngle`, slowly at first and faster as it fills; then it gives its instance back.
#pragma once

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace varnholt {

class WorldUnitSinking : public engine::Component {
public:
    static void Reflect(engine::Reflector<WorldUnitSinking>& r);

    float duration() const { return _duration; }
    // 0 when it starts going down, 1 when it is gone.
    float progress() const;

protected:
    void Awake() override;
    void Update() override;

private:
    float _duration = 3;
    float _depth = 4;
    float _heelAngle = 50;
    float _pitchAngle = 15;
    float _age = 0;
    bool _released = false;
    engine::Vector3 _startPosition;
    engine::Quaternion _startRotation;
};

}  // namespace varnholt
