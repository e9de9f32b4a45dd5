// Vector helpers for movement and aiming.
#pragma once

#include "engine/core/math.h"

namespace varnholt {

class Vector3Ex {
public:
    static bool Approximately(engine::Vector3 pos1, engine::Vector3 pos2, float amount);
    // Signed angle about `axis` in (−180, 180], with 360 added when negative.
    static float SignedAngle360(engine::Vector3 vectorOne, engine::Vector3 vectorTwo,
                                engine::Vector3 axis);
    static engine::Vector3 RotateAroundPivot(engine::Vector3 point, engine::Vector3 pivot,
                                             engine::Vector3 angles);
    static engine::Vector3 PositionOnLine(engine::Vector3 point, engine::Vector3 lineStart,
                                          engine::Vector3 lineEnd);
    static float DistanceOnLine(engine::Vector3 point, engine::Vector3 lineStart,
                                engine::Vector3 lineEnd);
};

class QuaternionEx {
public:
    // The two rotations are less than `amount` degrees apart (equal when dot > 0.999999).
    static bool Approximately(engine::Quaternion q1, engine::Quaternion q2, float amount);
};

}  // namespace varnholt
