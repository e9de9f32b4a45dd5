#include "game/screens/appLoading/ScreenAppLoading.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/app/App.h"
#include "game/defs/TextDefs.h"
#include "game/platform/analytics/AnalyticsController.h"
#include "game/platform/audio/AudioController.h"
#include "game/savedata/SaveDataController.h"
#include "game/screens/ScreenBaseUI.h"
#include "game/screens/ScreenController.h"
#include "game/screens/ScreenTransitionEffectTrigger.h"
#include "game/screens/appLoading/AppLoadingSteps.h"

namespace varnholt {

using State = eScreenAppLoadingState;

void ScreenAppLoadingSpinner::Update() {
    transform().SetLocalEulerAngles(
        transform().localEulerAngles() +
        engine::Vector3(0, 0, degreesPerSecond * engine::Time::unscaledDeltaTime()));
}

void ScreenAppLoading::Awake() {
    if (!gameObject()->GetComponentInChildren<ScreenBaseUI>(true)) BuildLayout();
    ScreenBase::Awake();
}

void ScreenAppLoading::BuildLayout() {
    engine::World& world = gameObject()->world();
    engine::GameObject* canvasObject = world.CreateGameObject("Canvas", &transform());
    canvasObject->AddComponent<engine::ui::RectTransform>();
    canvasObject->AddComponent<engine::ui::Canvas>();
    canvasObject->AddComponent<ScreenBaseUI>();
    auto element = [&](engine::GameObject* parent, const char* name, engine::Vector2 position,
                       engine::Vector2 size) {
        engine::GameObject* go = world.CreateGameObject(name, &parent->transform());
        auto* rect = go->AddComponent<engine::ui::RectTransform>();
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
        return go;
    };
    engine::GameObject* backdrop = element(canvasObject, "Backdrop", {0, 0}, {1920, 1080});
    engine::ui::SetFullScreen(backdrop->GetComponent<engine::ui::RectTransform>());
    backdrop->AddComponent<engine::ui::Image>()->SetColor({0.05f, 0.16f, 0.27f, 1});
    engine::GameObject* logo = element(canvasObject, "Logo", {0, 120}, {1400, 220});
    auto* text = logo->AddComponent<engine::ui::Text>();
    text->SetFont(engine::ui::Font::Default());
    text->SetFontSize(160);
    text->SetColor({0.98f, 0.80f, 0.30f, 1});
    text->SetOutline({0.28f, 0.18f, 0.08f, 1}, 6);
    text->SetAlignment(engine::ui::HorizontalAlign::Center, engine::ui::VerticalAlign::Middle);
    text->SetText("VARNHOLT");
    engine::GameObject* spinner = element(canvasObject, "Spinner", {0, -200}, {120, 120});
    spinner->AddComponent<ScreenAppLoadingSpinner>();
    constexpr int kDots = 8;
    for (int i = 0; i < kDots; ++i) {
        float angle = engine::Mathf::kPi * 2 * i / kDots;
        engine::GameObject* dot =
            element(spinner, "Dot", {50 * std::cos(angle), 50 * std::sin(angle)}, {22, 22});
        dot->AddComponent<engine::ui::Image>()->SetColor(
            {1, 1, 1, 0.25f + 0.75f * static_cast<float>(i) / kDots});
    }
}

void ScreenAppLoading::SetUp(std::shared_ptr<IScreenInitialiseData> initialiseData) {
    if (auto data = std::dynamic_pointer_cast<ScreenAppLoadingInitialiseData>(initialiseData)) {
        _initialiseData = data;
        int start = static_cast<int>(data->startingState) - 1;
        _currentState = static_cast<State>(start < 0 ? 0 : start);
    }
    // The debug mode's "app reload required" flag is cleared here once debug mode exists.
}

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
    _currentState = State::LoadInfos;
    TextDefs::LoadInfos();
    for (const auto& step : AppLoadingSteps::definitionSteps()) step.run();
    ProgressState();
}

void ScreenAppLoading::LoadAppData() {
    _currentState = State::LoadAppSaveData;
    SaveDataController* saveData = App::saveData();
    if (saveData) saveData->LoadAppData();
    if (AnalyticsController* analytics = App::analytics())
        if (UserSaveData* user = saveData ? saveData->user() : nullptr)
            analytics->IdentifyUser(user->id);
    if (AudioController* audio = App::audioController()) audio->SetAudioStates();
    for (const auto& step : AppLoadingSteps::appDataSteps()) step.run();
    ProgressState();
}

void ScreenAppLoading::RequestPrivacy() {
    _currentState = State::RequestPrivacyData;
    if (AppLoadingSteps::IsPolicyAccepted()) {
        ProgressState();
        return;
    }
    if (ScreenController* screen = App::screen())
        screen->QueueActivation(eScreenType::Policy, std::nullopt, nullptr,
                                std::make_shared<ScreenTransitionEffectFadeTrigger>(0.5f),
                                std::make_shared<ScreenTransitionEffectFadeTrigger>(0.5f),
                                eScreenActivationTransitionType::CacheCurrent);
}

void ScreenAppLoading::LoadPlayerData() {
    _currentState = State::LoadGameSaveSata;
    if (SaveDataController* saveData = App::saveData()) saveData->LoadPlayerData();
    for (const auto& step : AppLoadingSteps::playerDataSteps()) step.run();
    ProgressState();
}

void ScreenAppLoading::Complete() {
    _currentState = State::Complete;
    SaveDataController* saveData = App::saveData();
    BattleSaveData* battle = saveData ? saveData->battle() : nullptr;
    AppLoadingNextScreen next;
    if (!(battle && battle->GetTotalCompleteCount() > 0))
        if (auto first = AppLoadingSteps::FirstBattleScreen()) next = *first;
    if (ScreenController* screen = App::screen())
        screen->QueueActivation(next.screenType, next.sceneOverride, next.initialiseData,
                                std::make_shared<ScreenTransitionEffectFadeTrigger>(0.5f),
                                std::make_shared<ScreenTransitionEffectFadeTrigger>(0.5f),
                                eScreenActivationTransitionType::DeactivateAll);
}

}  // namespace varnholt
