// Where a sunk ship's treasure comes from: items start at the dispenser (plus an offset) and
// are tossed to random points on a ring around it, by default 3 to 5 units away in any
// direction.
#pragma once

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace varnholt {

class WorldItemDispenser : public engine::Component {
public:
    static void Reflect(engine::Reflector<WorldItemDispenser>& r);

    engine::Vector3 positionOffset() const { return _positionOffset; }
    float minYaw() const { return _minYaw; }
    float maxYaw() const { return _maxYaw; }
    float minDistance() const { return _minDistance; }
    float maxDistance() const { return _maxDistance; }

    engine::Vector3 GetSpawnPosition() const;
    // On the sea (height 0), at a random bearing between the yaws (relative to the
    // dispenser's own; a minimum not below the maximum wraps through 0) and a random distance.
    engine::Vector3 GenerateTargetPosition() const;

private:
    engine::Vector3 _positionOffset;
    float _minYaw = 0;
    float _maxYaw = 360;
    float _minDistance = 3;
    float _maxDistance = 5;
};

}  // namespace varnholt
