#include "game/screens/room/ScreenFindUsersShowcase.h"

#include <memory>

#include "engine/assets/reflection.h"
#include "game/app/App.h"
#include "game/screens/ScreenController.h"
#include "game/screens/room/ScreenFindUsers.h"
#include "game/world/BattleDefs.h"

namespace varnholt {

void ScreenFindUsersShowcase::Reflect(engine::Reflector<ScreenFindUsersShowcase>& r) {
    r.Name("ScreenFindUsersShowcase")
        .Field("overScreenType", &ScreenFindUsersShowcase::_overScreenType);
}

void ScreenFindUsersShowcase::Update() {
    ScreenController* screens = App::screen();
    ScreenBase* top = screens ? screens->GetCurrentScreen() : nullptr;
    if (_opened || !top || top->screenType() != _overScreenType ||
        top->status() != eScreenStatus::Active || screens->isBusy())
        return;
    _opened = true;
    auto data = std::make_shared<ScreenFindUsersInitialiseData>();
    data->battleInfo = BattleDefs::GetNextBattleInfo();
    screens->QueueActivation(eScreenType::FindUsers, std::nullopt, data, nullptr, nullptr,
                             eScreenActivationTransitionType::DeactivateAll);
}

}  // namespace varnholt
