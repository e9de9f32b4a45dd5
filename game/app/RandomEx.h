// Random picks of angles and rotations from the shared random source.
#pragma once

#include "engine/core/math.h"

namespace varnholt {

class RandomEx {
public:
    // An angle on the arc from min to max (through 360 when max <= min; equal bounds: any angle).
    static float Angle(float minAngle, float maxAngle);
    // Euler angles x, y, z, each picked in [0, 360], drawn in that order.
    static engine::Quaternion Quaternion();
};

}  // namespace varnholt
