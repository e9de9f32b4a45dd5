/*
 * Waits in Update until the expected screen is on top, active and the controller is idle, then
 * prepares the battle records and queues the other screen. _opened makes this happen once.
 */
#include "game/screens/onboarding/OnboardingShowcase.h"

#include "engine/assets/reflection.h"
#include "game/app/App.h"
#include "game/savedata/BattleSaveData.h"
#include "game/savedata/SaveDataController.h"
#include "game/screens/ScreenController.h"

namespace varnholt {

void OnboardingShowcase::Reflect(engine::Reflector<OnboardingShowcase>& r) {
    r.Name("OnboardingShowcase")
        .Field("completedBattleIds", &OnboardingShowcase::_completedBattleIds)
        .Field("overScreenType", &OnboardingShowcase::_overScreenType)
        .Field("openScreenType", &OnboardingShowcase::_openScreenType);
}

void OnboardingShowcase::Update() {
    ScreenController* screens = App::screen();
    SaveDataController* saveData = App::saveData();
    ScreenBase* top = screens ? screens->GetCurrentScreen() : nullptr;
    // A non-null top already implies a screen controller, so screens needs no check of its own.
    if (_opened || !saveData || !top || top->screenType() != _overScreenType ||
        top->status() != eScreenStatus::Active || screens->isBusy())
        return;
    _opened = true;
    // Read first, so that the battles are marked on the loaded records.
    saveData->LoadPlayerData();
    for (const std::string& id : _completedBattleIds) {
        // Each battle is started before it is completed, in the order listed.
        saveData->battle()->MarkBattleStart(id);
        saveData->battle()->MarkBattleComplete(id);
    }
    screens->QueueActivation(_openScreenType, std::nullopt, nullptr, nullptr, nullptr,
                             eScreenActivationTransitionType::DeactivateAll);
}

}  // namespace varnholt
