/*
 * Solves for the velocity of a shot, either one of fixed speed that meets a moving target or one
 * that reaches a point after a chosen time under gravity, with no state kept between calls.
 */
#include "game/world/weapons/TrajectoryMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace varnholt {

using engine::Vector3;

bool TrajectoryMath::PredictiveAim(Vector3 muzzlePosition, float projectileSpeed,
                                   Vector3 targetPosition, Vector3 targetVelocity,
                                   Vector3& projectileVelocity) {
    const float v2 = targetVelocity.sqrMagnitude();
    const float v = std::sqrt(v2);
    Vector3 d = muzzlePosition - targetPosition;
    d.y = 0;
    const float d2 = d.sqrMagnitude();
    const float dLength = std::sqrt(d2);
    const Vector3 dn = d.normalized();
    const float cosTheta = v2 > 0 ? Vector3::Dot(dn, targetVelocity.normalized()) : 1.f;
    const float s2 = projectileSpeed * projectileSpeed;

    bool valid = true;
    float t = 1;
    if (engine::Mathf::Approximately(s2, v2)) {
        // As fast as the target: only a target coming closer can be met.
        if (cosTheta > 0)
            t = 0.5f * dLength / (v * cosTheta);
        else
            valid = false;
    } else {
        // Requiring |targetVelocity * t - d| = projectileSpeed * t gives a * t * t + b * t - d2 =
        // 0. With speed 20 and a target 30 away closing at 10, a = 300, b = 600 and r = 1200, so
        // t0 = 1 and t1 = -3.
        const float a = s2 - v2;
        const float b = 2 * dLength * v * cosTheta;
        const float discriminant = b * b + 4 * a * d2;
        if (discriminant < 0) {
            valid = false;
        } else {
            const float r = std::sqrt(discriminant);
            const float t0 = 0.5f * (r - b) / a;
            const float t1 = 0.5f * (-b - r) / a;
            // The earlier meeting wins; if it is not in the future, the later root is tried.
            t = std::min(t0, t1);
            if (t < std::numeric_limits<float>::min()) t = std::max(t0, t1);
            if (t < std::numeric_limits<float>::min()) {
                t = 1;
                valid = false;
            }
        }
    }
    projectileVelocity = targetVelocity - d / t;
    // With t left at 1 the guess points at where the target will be in one second.
    if (!valid) projectileVelocity = projectileVelocity.normalized() * projectileSpeed;
    return valid;
}

Vector3 TrajectoryMath::LaunchVelocity(Vector3 origin, Vector3 target, Vector3 gravity, float t) {
    // Solves dy = vy * t + 0.5 * gravity.y * t * t for vy, so `t` must not be 0; gravity's x and z
    // do not count.
    return {(target.x - origin.x) / t, (target.y - origin.y - 0.5f * gravity.y * t * t) / t,
            (target.z - origin.z) / t};
}

}  // namespace varnholt
