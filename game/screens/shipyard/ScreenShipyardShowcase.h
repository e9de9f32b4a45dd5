// Opens the shipyard on the given ship: the shipyard as a player meets it, for pictures
// (`--scene ShipyardShowcase --screenshot ...`).
#pragma once

#include <string>

#include "engine/assets/fwd.h"
#include "game/screens/ScreenShowcase.h"

namespace varnholt {

class ScreenShipyardShowcase : public ScreenShowcase {
public:
    static void Reflect(engine::Reflector<ScreenShipyardShowcase>& r);

protected:
    void Open(ScreenController& screens) override;

private:
    std::string _unitId;
};

}  // namespace varnholt
