/*
 * Queues the shipyard with a chosen start ship, then, if asked to, switches it to the special
 * panel once it is the current and active screen.
 */
#include "game/screens/shipyard/ScreenShipyardShowcase.h"

#include "engine/assets/reflection.h"
#include "game/screens/ScreenController.h"
#include "game/screens/shipyard/ScreenShipyard.h"

namespace varnholt {

// The ship id and the flag have no setters, so they get their values through these fields.
void ScreenShipyardShowcase::Reflect(engine::Reflector<ScreenShipyardShowcase>& r) {
    r.Name("ScreenShipyardShowcase")
        .Base<ScreenShowcase>()
        .Field("unitId", &ScreenShipyardShowcase::_unitId)
        .Field("isSpecialPanelShown", &ScreenShipyardShowcase::_isSpecialPanelShown);
}

void ScreenShipyardShowcase::Open(ScreenController& screens) {
    auto data = std::make_shared<ScreenShipyardInitialiseData>();
    data->startUnitId = _unitId;
    screens.QueueActivation(eScreenType::Shipyard, std::nullopt, data, nullptr, nullptr,
                            eScreenActivationTransitionType::CacheCurrent);
}

// Does nothing until the shipyard is on top and Active. The screen type check is what makes the
// cast valid, and clearing the flag makes the switch happen once.
void ScreenShipyardShowcase::UpdateOpened(ScreenController& screens) {
    ScreenBase* top = screens.GetCurrentScreen();
    if (!_isSpecialPanelShown || !top || top->screenType() != eScreenType::Shipyard ||
        top->status() != eScreenStatus::Active)
        return;
    _isSpecialPanelShown = false;
    static_cast<ScreenShipyard*>(top)->DisplaySpecialPanel();
}

}  // namespace varnholt
