// Spins a prop (a windmill's sails, a buoy's lamp) about an axis of its own at a steady rate.
#pragma once

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace varnholt {

class RotateOverTime : public engine::Component {
public:
    static void Reflect(engine::Reflector<RotateOverTime>& r);

protected:
    void Update() override;

private:
    engine::Vector3 _axis{0, 1, 0};  // in the object's own space
    float _speed = 0;                // degrees per second
};

}  // namespace varnholt
