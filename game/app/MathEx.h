// Angle arithmetic and vector projections shared by movement, aiming and the screens.
// Each result follows its formula exactly; callers compare against them.
#pragma once

#include "engine/core/math.h"

namespace varnholt {

class MathEx {
public:
    static float Wrap(float value, float minValue, float maxValue);
    // 360 stays 360, 720 gives 0, −30 gives 330.
    static float Wrap360(float value);
    // Exclusive bounds; an arc with min > max runs through 0.
    static bool IsAngleBetween(float angle, float minAngle, float maxAngle);
    // Bearing from +y toward +x, in [0, 360).
    static float Angle(float x, float y);
    static float ClampAngle(float angle, float min, float max);
    static engine::Vector3 Clamp(engine::Vector3 vector, engine::Vector3 clampMin,
                                 engine::Vector3 clampMax);
    static engine::Vector3 Abs(engine::Vector3 vector);
    static float HorizontalDistance(engine::Vector3 from, engine::Vector3 to);
    static engine::Vector3 ProjectVectorOnPlane(engine::Vector3 planeNormal,
                                                engine::Vector3 vector);
    static engine::Vector3 ProjectPointOnLine(engine::Vector3 linePoint, engine::Vector3 lineVec,
                                              engine::Vector3 point);
    static engine::Vector3 ProjectPointOnPerpendicularLine(engine::Vector3 lineStart,
                                                           engine::Vector3 lineEnd,
                                                           engine::Vector3 point);
    static engine::Vector3 ClosestPositionOnLine(engine::Vector3 vA, engine::Vector3 vB,
                                                 engine::Vector3 vPoint);
    static engine::Vector3 GetRelativeAngles(engine::Vector3 angles);
    static engine::Vector2 GetRandomPositionAtDistance(float distance);
};

}  // namespace varnholt
