// The marker on the sea under a ship, telling friend from foe: lifted just above the water so
// it never flickers with the sea's surface.
#pragma once

#include "engine/core/component.h"

namespace engine {
template <class T>
class Reflector;
}  // namespace engine

namespace varnholt {

class WorldUnitTypeHighlight : public engine::Component {
public:
    static void Reflect(engine::Reflector<WorldUnitTypeHighlight>& r);
    static constexpr float kHeight = 0.01f;

protected:
    void Awake() override;
};

}  // namespace varnholt
