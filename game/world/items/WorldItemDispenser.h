// Where a sunk ship's treasure comes from: the point the item controller drops items at.
#pragma once

#include "engine/assets/reflection.h"
#include "engine/core/component.h"

namespace varnholt {

class WorldItemDispenser : public engine::Component {
public:
    static void Reflect(engine::Reflector<WorldItemDispenser>& r) {
        r.Name("WorldItemDispenser");
    }
};

}  // namespace varnholt
