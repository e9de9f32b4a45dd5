#include "game/screens/shipyard/ScreenShipyardShowcase.h"

#include "engine/assets/reflection.h"
#include "game/app/App.h"
#include "game/screens/ScreenController.h"
#include "game/screens/shipyard/ScreenShipyard.h"

namespace varnholt {

void ScreenShipyardShowcase::Reflect(engine::Reflector<ScreenShipyardShowcase>& r) {
    r.Name("ScreenShipyardShowcase")
        .Field("unitId", &ScreenShipyardShowcase::_unitId)
        .Field("overScreenType", &ScreenShipyardShowcase::_overScreenType);
}

void ScreenShipyardShowcase::Update() {
    ScreenController* screens = App::screen();
    ScreenBase* top = screens ? screens->GetCurrentScreen() : nullptr;
    if (_opened || !top || top->screenType() != _overScreenType ||
        top->status() != eScreenStatus::Active || screens->isBusy())
        return;
    _opened = true;
    auto data = std::make_shared<ScreenShipyardInitialiseData>();
    data->startUnitId = _unitId;
    screens->QueueActivation(eScreenType::Shipyard, std::nullopt, data, nullptr, nullptr,
                             eScreenActivationTransitionType::CacheCurrent);
}

}  // namespace varnholt
