/*
 * Runs the start-up chain as a state machine: each step records its own state, does its work and
 * calls ProgressState, which picks the step that follows. The steps therefore nest inside one call
 * from ActivatePost. The chain pauses only when the policy screen has to be shown, and UncachePost
 * takes it up again. The last step queues the next screen, asking AppLoadingSteps for it and
 * falling back to the hub.
 */
#include "game/screens/appLoading/ScreenAppLoading.h"

#include "engine/assets/reflection.h"
#include "engine/core/time.h"
#include "game/app/App.h"
#include "game/debug/DebugDefs.h"
#include "game/defs/DefinitionTypes.h"
#include "game/defs/InventoryDefs.h"
#include "game/defs/TextDefs.h"
#include "game/defs/UserDefs.h"
#include "game/platform/analytics/AnalyticsController.h"
#include "game/platform/audio/AudioController.h"
#include "game/savedata/SaveDataController.h"
#include "game/screens/ScreenController.h"
#include "game/screens/ScreenTransitionEffectTrigger.h"
#include "game/screens/appLoading/AppLoadingSteps.h"

namespace varnholt {

using State = eScreenAppLoadingState;

// The step is scaled by frame time, so the speed does not depend on the frame rate: at -240
// degrees per second, a frame of 1/60 s turns the object by -4 degrees about z.
void ScreenAppLoadingSpinner::Update() {
    transform().SetLocalEulerAngles(
        transform().localEulerAngles() +
        engine::Vector3(0, 0, degreesPerSecond * engine::Time::unscaledDeltaTime()));
}

// Data that is null or of another type leaves the state at None, so the chain runs from the
// definitions on.
void ScreenAppLoading::SetUp(std::shared_ptr<IScreenInitialiseData> initialiseData) {
    if (auto data = std::dynamic_pointer_cast<ScreenAppLoadingInitialiseData>(initialiseData)) {
        _initialiseData = data;
        int start = static_cast<int>(data->startingState) - 1;
        // None is 0, so one less would be -1, which is no state; it is held at 0.
        _currentState = static_cast<State>(start < 0 ? 0 : start);
    }
    // ScreenDebug reads this flag to choose between closing and reloading, so it is cleared once a
    // reload has reached this screen.
    DebugDefs::SetAppReloadRequired(false);
}

// Each case names the step last entered, not the one to run. The order of the chain is the order
// of these cases, which differs from the numeric order of the enum.
void ScreenAppLoading::ProgressState() {
    switch (_currentState) {
        case State::None: LoadDefinitions(); break;
        case State::LoadInfos: LoadAppData(); break;
        case State::LoadAppSaveData: RequestPrivacy(); break;
        case State::RequestPrivacyData: LoadPlayerData(); break;
        case State::LoadGameSaveSata: Complete(); break;
        case State::Complete: break;
    }
}

void ScreenAppLoading::LoadDefinitions() {
    // Set before the work, as in every step: ProgressState at the end would otherwise choose this
    // same step again without end.
    _currentState = State::LoadInfos;
    // The texts first, on their own; the rest in their order.
    TextDefs::LoadInfos();
    // TextDefs is also in the step table, so it is left out here to keep it from loading twice.
    for (const DefinitionLoadStep& step : GetDefinitionLoadSteps())
        if (step.name != "TextDefs") step.run();
    ProgressState();
}

void ScreenAppLoading::LoadAppData() {
    _currentState = State::LoadAppSaveData;
    SaveDataController* saveData = App::saveData();
    if (saveData) saveData->LoadAppData();
    // The user id comes from the records loaded just above, so this cannot move before
    // LoadAppData.
    if (AnalyticsController* analytics = App::analytics())
        if (UserSaveData* user = saveData ? saveData->user() : nullptr)
            analytics->IdentifyUser(user->id);
    if (AudioController* audio = App::audioController()) audio->SetAudioStates();
    ProgressState();
}

void ScreenAppLoading::RequestPrivacy() {
    _currentState = State::RequestPrivacyData;
    if (UserDefs::IsPolicyAccepted(eUserPolicyType::PrivacyPolicy) ||
        AppLoadingSteps::HasRequestedScreen()) {
        ProgressState();
        return;
    }
    // The chain stops here without calling ProgressState. CacheCurrent keeps this screen, and its
    // state of RequestPrivacyData makes the next ProgressState load the player records.
    if (ScreenController* screen = App::screen())
        screen->QueueActivation(eScreenType::Policy, std::nullopt, nullptr,
                                std::make_shared<ScreenTransitionEffectFadeTrigger>(0.5f),
                                std::make_shared<ScreenTransitionEffectFadeTrigger>(0.5f),
                                eScreenActivationTransitionType::CacheCurrent);
}

void ScreenAppLoading::LoadPlayerData() {
    _currentState = State::LoadGameSaveSata;
    if (SaveDataController* saveData = App::saveData()) saveData->LoadPlayerData();
    InventoryDefs::TrackCurrencyAnalytics();
    InventoryDefs::TrackReputationLevelAnalytics();
    ProgressState();
}

void ScreenAppLoading::Complete() {
    _currentState = State::Complete;
    SaveDataController* saveData = App::saveData();
    BattleSaveData* battle = saveData ? saveData->battle() : nullptr;
    AppLoadingNextScreen next;
    // A requested screen wins for everyone. Otherwise the first battle is used when there is no
    // battle record or its count is 0; with a count of 3, or with no first battle set, next keeps
    // its default, the hub.
    if (auto requested = AppLoadingSteps::RequestedScreen())
        next = *requested;
    else if (!(battle && battle->GetTotalCompleteCount() > 0))
        if (auto first = AppLoadingSteps::FirstBattleScreen()) next = *first;
    if (ScreenController* screen = App::screen())
        screen->QueueActivation(next.screenType, next.sceneOverride, next.initialiseData,
                                std::make_shared<ScreenTransitionEffectFadeTrigger>(0.5f),
                                std::make_shared<ScreenTransitionEffectFadeTrigger>(0.5f),
                                eScreenActivationTransitionType::DeactivateAll);
}

void ScreenAppLoadingSpinner::Reflect(engine::Reflector<ScreenAppLoadingSpinner>& r) {
    r.Name("ScreenAppLoadingSpinner")
        .Field("degreesPerSecond", &ScreenAppLoadingSpinner::degreesPerSecond);
}

void ScreenAppLoading::Reflect(engine::Reflector<ScreenAppLoading>& r) {
    r.Name("ScreenAppLoading");
}

}  // namespace varnholt
