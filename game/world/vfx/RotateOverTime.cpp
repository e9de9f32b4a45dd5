/*
 * Turns the object a little each frame, in proportion to the frame's time.
 */
#include "game/world/vfx/RotateOverTime.h"

#include "engine/assets/reflection.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace varnholt {

void RotateOverTime::Reflect(engine::Reflector<RotateOverTime>& r) {
    r.Name("RotateOverTime")
        .Field("axis", &RotateOverTime::_axis)
        .Field("speed", &RotateOverTime::_speed);
}

void RotateOverTime::Update() {
    engine::Transform& t = transform();
    // Multiplying on the right turns about the object's own axis. At 90 degrees per second, a
    // frame of 0.02 s adds 1.8 degrees.
    t.SetLocalRotation(t.localRotation() *
                       engine::Quaternion::AngleAxis(_speed * engine::Time::deltaTime(), _axis));
}

}  // namespace varnholt
