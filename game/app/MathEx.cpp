/*
 * Holds stateless helpers for angles in degrees and for vectors. The arc functions bring their
 * inputs into one turn first, so an arc crossing zero shows up as a lower bound above the upper
 * one. ProjectVectorOnPlane and ProjectPointOnLine use the direction they are given without
 * normalising it.
 */
#include "game/app/MathEx.h"

#include <cmath>

#include "engine/core/random.h"

using engine::Vector2;
using engine::Vector3;

namespace varnholt {

namespace {
// Lower bound tested first.
float ClampLowFirst(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
}  // namespace

float MathEx::Wrap(float value, float minValue, float maxValue) {
    float r = maxValue - minValue;
    // The inner fmod keeps the sign of its input, so r is added before the second one: -30 in 0 to
    // 360 becomes -30, then 330. The bounds must differ.
    return std::fmod(r + std::fmod(value - minValue, r), r) + minValue;
}

float MathEx::Wrap360(float value) {
    float r = value == 360.0f ? 360.0f : std::fmod(value, 360.0f);
    return r < 0.0f ? r + 360.0f : r;
}

bool MathEx::IsAngleBetween(float angle, float minAngle, float maxAngle) {
    angle = Wrap360(angle);
    minAngle = Wrap360(minAngle);
    maxAngle = Wrap360(maxAngle);
    // For 350 to 10, an angle of 5 passes the first test (-10 to 10) and 355 passes the second
    // (350 to 370).
    if (minAngle > maxAngle)
        return (angle > minAngle - 360.0f && angle < maxAngle) ||
               (angle > minAngle && angle < maxAngle + 360.0f);
    return angle > minAngle && angle < maxAngle;
}

float MathEx::Angle(float x, float y) {
    // x comes first, so (0, 1) gives 0 and (1, 0) gives 90.
    float a = std::atan2(x, y) * 180.0f / 3.1415927f;
    return a < 0.0f ? a + 360.0f : a;
}

float MathEx::ClampAngle(float angle, float min, float max) {
    float a = engine::Mathf::Repeat(angle, 360.0f);
    float lo = engine::Mathf::Repeat(min, 360.0f);
    float hi = engine::Mathf::Repeat(max, 360.0f);
    if (hi > lo) return ClampLowFirst(a, lo, hi);
    // Here the arc crosses zero and only angles in the gap move, to the nearer bound: for 350 to
    // 10, an angle of 100 is 250 from lo and 90 from hi, so it becomes 10. A tie goes to hi. Equal
    // bounds leave no gap, so the angle passes through.
    if (a < lo && a > hi) return lo - a < a - hi ? lo : hi;
    return a;
}

Vector3 MathEx::Clamp(Vector3 vector, Vector3 clampMin, Vector3 clampMax) {
    return {ClampLowFirst(vector.x, clampMin.x, clampMax.x),
            ClampLowFirst(vector.y, clampMin.y, clampMax.y),
            ClampLowFirst(vector.z, clampMin.z, clampMax.z)};
}

Vector3 MathEx::Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

float MathEx::HorizontalDistance(Vector3 from, Vector3 to) {
    return Vector3(from.x - to.x, 0.0f, from.z - to.z).magnitude();
}

Vector3 MathEx::ProjectVectorOnPlane(Vector3 planeNormal, Vector3 vector) {
    // planeNormal must have unit length, otherwise the wrong amount is removed.
    return vector - planeNormal * Vector3::Dot(planeNormal, vector);
}

Vector3 MathEx::ProjectPointOnLine(Vector3 linePoint, Vector3 lineVec, Vector3 point) {
    return linePoint + lineVec * Vector3::Dot(point - linePoint, lineVec);
}

Vector3 MathEx::ProjectPointOnPerpendicularLine(Vector3 lineStart, Vector3 lineEnd, Vector3 point) {
    Vector3 d = (lineEnd - lineStart).normalized();
    Vector3 p = Vector3::Cross(d, Vector3::up());
    // The perpendicular passes through lineEnd, not lineStart.
    return ProjectPointOnLine(lineEnd, p, point);
}

Vector3 MathEx::ClosestPositionOnLine(Vector3 vA, Vector3 vB, Vector3 vPoint) {
    Vector3 d = (vB - vA).normalized();
    float t = Vector3::Dot(d, vPoint - vA);
    // t is the distance along the segment from vA, so values outside its length snap to an end.
    if (t <= 0.0f) return vA;
    if (t >= Vector3::Distance(vA, vB)) return vB;
    return vA + d * t;
}

Vector3 MathEx::GetRelativeAngles(Vector3 angles) {
    // 350 becomes -10, while exactly 180 stays 180.
    auto relative = [](float a) { return a > 180.0f ? a - 360.0f : a; };
    return {relative(angles.x), relative(angles.y), relative(angles.z)};
}

Vector2 MathEx::GetRandomPositionAtDistance(float distance) {
    float a = engine::Random::Range(0.0f, 360.0f) * 0.017453292f;
    return {std::cos(a) * distance, std::sin(a) * distance};
}

}  // namespace varnholt
