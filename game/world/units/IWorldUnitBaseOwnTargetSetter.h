// A part that must know its own ship's target: attack triggers take their side from it, and
// targeting skips ships of that side.
#pragma once

#include "engine/core/life.h"

namespace varnholt {

class WorldUnitBaseTarget;

class IWorldUnitBaseOwnTargetSetter {
public:
    virtual ~IWorldUnitBaseOwnTargetSetter() = default;
    virtual void SetOwnTarget(engine::Ref<WorldUnitBaseTarget> target) = 0;
};

}  // namespace varnholt
