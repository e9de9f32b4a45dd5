// Aiming formulas for shots that fly at a fixed speed.
#pragma once

#include "engine/core/math.h"

namespace varnholt {

class TrajectoryMath {
public:
    // Where to shoot from `muzzlePosition` at `projectileSpeed` so that the shot meets a target
    // at `targetPosition` moving with `targetVelocity`, in the horizontal plane. True with a
    // solution: `projectileVelocity` is then the velocity to shoot with. Without one (the target
    // outruns the shot) it is a guess of that speed and the answer is false.
    static bool PredictiveAim(engine::Vector3 muzzlePosition, float projectileSpeed,
                              engine::Vector3 targetPosition, engine::Vector3 targetVelocity,
                              engine::Vector3& projectileVelocity);
    // The velocity that carries a shot from `origin` to `target` in `t` seconds under `gravity`.
    static engine::Vector3 LaunchVelocity(engine::Vector3 origin, engine::Vector3 target,
                                          engine::Vector3 gravity, float t);
};

}  // namespace varnholt
