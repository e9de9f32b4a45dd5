// Opens the shipyard on the given ship over the first screen of the given type that comes up,
// once: the shipyard as a player meets it, for pictures
// (`--scene ShipyardShowcase --screenshot ...`).
#pragma once

#include <string>

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "game/screens/ScreenTypes.h"

namespace varnholt {

class ScreenShipyardShowcase : public engine::Component {
public:
    static void Reflect(engine::Reflector<ScreenShipyardShowcase>& r);

protected:
    void Update() override;

private:
    std::string _unitId;
    eScreenType _overScreenType = eScreenType::None;
    bool _opened = false;
};

}  // namespace varnholt
