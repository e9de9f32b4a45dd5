/*
 * Stateless geometry helpers over the engine's vectors and quaternions. DistanceOnLine measures
 * from the result of PositionOnLine, so both stop at the segment's ends.
 */
#include "game/app/Vector3Ex.h"

#include <algorithm>
#include <cmath>

using engine::Quaternion;
using engine::Vector3;

namespace varnholt {

bool Vector3Ex::Approximately(Vector3 pos1, Vector3 pos2, float amount) {
    return Vector3::Distance(pos1, pos2) < amount;
}

float Vector3Ex::SignedAngle360(Vector3 vectorOne, Vector3 vectorTwo, Vector3 axis) {
    float angle = Vector3::SignedAngle(vectorOne, vectorTwo, axis);
    return angle < 0.0f ? angle + 360.0f : angle;
}

Vector3 Vector3Ex::RotateAroundPivot(Vector3 point, Vector3 pivot, Vector3 angles) {
    return pivot + Quaternion::Euler(angles) * (point - pivot);
}

Vector3 Vector3Ex::PositionOnLine(Vector3 point, Vector3 lineStart, Vector3 lineEnd) {
    Vector3 v = lineEnd - lineStart;
    float length = v.magnitude();
    // A near-zero segment skips the division; t is then clamped to that tiny length, so the result
    // stays at lineStart.
    if (length > 0.000001f) v = v / length;
    // From (0,0,0) to (10,0,0), the point (12,3,0) projects to 12, clamped to 10.
    float t = std::clamp(Vector3::Dot(point - lineStart, v), 0.0f, length);
    return lineStart + v * t;
}

float Vector3Ex::DistanceOnLine(Vector3 point, Vector3 lineStart, Vector3 lineEnd) {
    return (PositionOnLine(point, lineStart, lineEnd) - lineStart).magnitude();
}

bool QuaternionEx::Approximately(Quaternion q1, Quaternion q2, float amount) {
    float dot = Quaternion::Dot(q1, q2);
    // fabs makes q and -q count as one rotation, and min keeps rounding from pushing acos out of
    // its domain.
    float angle =
        dot > 0.999999f ? 0.0f : 2.0f * std::acos(std::min(std::fabs(dot), 1.0f)) * 57.29578f;
    return angle < amount;
}

}  // namespace varnholt
