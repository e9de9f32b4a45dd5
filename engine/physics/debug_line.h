// A coloured line segment in world space, for debug overlays of colliders and navigation.
#pragma once

#include "engine/core/math.h"

namespace engine {

struct DebugLine {
    Vector3 from;
    Vector3 to;
    Color color;
};

}  // namespace engine
