/*
 * Picks where a tossed item starts and where it lands. The landing point lies at sea level, in a
 * ring sector around the dispenser that turns with its heading.
 */
#include "game/world/items/WorldItemDispenser.h"

#include <cmath>

#include "engine/assets/reflection.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "game/app/MathEx.h"

namespace varnholt {

using engine::Vector3;

void WorldItemDispenser::Reflect(engine::Reflector<WorldItemDispenser>& r) {
    r.Name("WorldItemDispenser")
        .Field("positionOffset", &WorldItemDispenser::_positionOffset)
        .Field("minYaw", &WorldItemDispenser::_minYaw)
        .Field("maxYaw", &WorldItemDispenser::_maxYaw)
        .Field("minDistance", &WorldItemDispenser::_minDistance)
        .Field("maxDistance", &WorldItemDispenser::_maxDistance);
}

Vector3 WorldItemDispenser::GetSpawnPosition() const {
    // The offset is added along world axes and does not turn with the ship.
    return transform().position() + _positionOffset;
}

Vector3 WorldItemDispenser::GenerateTargetPosition() const {
    float minYaw = MathEx::Wrap360(_minYaw), maxYaw = MathEx::Wrap360(_maxYaw);
    // A minimum above the maximum means the sector crosses 0: from 300 to 60 the span is 120, so a
    // random value of 0.25 gives 330. Equal limits span the full circle.
    float angle = minYaw < maxYaw
                      ? engine::Random::Range(minYaw, maxYaw)
                      : MathEx::Wrap360(minYaw + (maxYaw + 360 - minYaw) * engine::Random::value());
    float yaw = (transform().eulerAngles().y + angle) * engine::Mathf::kDeg2Rad;
    float distance = engine::Random::Range(_minDistance, _maxDistance);
    Vector3 p = transform().position();
    // Sine goes with x and cosine with z, so yaw 0 points along +z and 90 degrees along +x.
    return Vector3(p.x + distance * std::sin(yaw), 0, p.z + distance * std::cos(yaw));
}

}  // namespace varnholt
