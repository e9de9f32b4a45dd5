// Opens the shipyard on the given ship: the shipyard as a player meets it, over the hub of the
// data folder's player, for pictures (`--scene ShipyardShowcase --screenshot ...`;
// `ShipyardShowcaseLocked` and `ShipyardShowcaseLast` open it on the frigate and the galleon,
// `ShipyardShowcaseSpecial` on the cutter's special tab).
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
    void UpdateOpened(ScreenController& screens) override;

private:
    std::string _unitId;
    bool _isSpecialPanelShown = false;
};

}  // namespace varnholt
