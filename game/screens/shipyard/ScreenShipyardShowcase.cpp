#include "game/screens/shipyard/ScreenShipyardShowcase.h"

#include "engine/assets/reflection.h"
#include "game/screens/ScreenController.h"
#include "game/screens/shipyard/ScreenShipyard.h"

namespace varnholt {

void ScreenShipyardShowcase::Reflect(engine::Reflector<ScreenShipyardShowcase>& r) {
    r.Name("ScreenShipyardShowcase")
        .Base<ScreenShowcase>()
        .Field("unitId", &ScreenShipyardShowcase::_unitId);
}

void ScreenShipyardShowcase::Open(ScreenController& screens) {
    auto data = std::make_shared<ScreenShipyardInitialiseData>();
    data->startUnitId = _unitId;
    screens.QueueActivation(eScreenType::Shipyard, std::nullopt, data, nullptr, nullptr,
                            eScreenActivationTransitionType::CacheCurrent);
}

}  // namespace varnholt
