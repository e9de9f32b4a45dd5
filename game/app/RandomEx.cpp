/*
 * Draws random angles in degrees, reducing arc bounds to one turn first.
 */
#include "game/app/RandomEx.h"

#include "engine/core/random.h"

using engine::Mathf::Repeat;

namespace varnholt {

float RandomEx::Angle(float minAngle, float maxAngle) {
    float lo = Repeat(minAngle, 360.0f);
    float hi = Repeat(maxAngle, 360.0f);
    if (hi > lo) return engine::Random::Range(lo, hi);
    // For 350 to 10 the arc spans 20 degrees; a draw of 0.75 gives 365, which Repeat brings back
    // to 5.
    return Repeat(lo + (hi + 360.0f - lo) * engine::Random::value(), 360.0f);
}

engine::Quaternion RandomEx::Quaternion() {
    float x = engine::Random::Range(0.0f, 360.0f);
    float y = engine::Random::Range(0.0f, 360.0f);
    float z = engine::Random::Range(0.0f, 360.0f);
    return engine::Quaternion::Euler(x, y, z);
}

}  // namespace varnholt
