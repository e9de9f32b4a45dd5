// The root component's start-up: the one place that knows every service.
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/app/App.h"
#include "game/app/AssetLoader.h"
#include "game/app/DebugEx.h"
#include "game/app/DebugLoggerChannels.h"
#include "game/app/TaskEx.h"
#include "game/debug/DebugDefs.h"
#include "game/defs/TextDefs.h"
#include "game/platform/AttributionController.h"
#include "game/platform/LocalNotificationController.h"
#include "game/platform/PlatformController.h"
#include "game/platform/analytics/AnalyticsController.h"
#include "game/platform/audio/AudioController.h"
#include "game/platform/audio/SaveDataAudioSettings.h"
#include "game/platform/input/InputController.h"
#include "game/platform/input/InputProgression.h"
#include "game/savedata/SaveDataController.h"
#include "game/screens/ScreenController.h"
#include "game/screens/ScreenDefs.h"
#include "game/setup/AppLoadingWiring.h"

namespace varnholt {

namespace {
// The sound service's view of the settings record, for as long as the application runs.
std::unique_ptr<SaveDataAudioSettings> g_audioSettings;

// Outside battles the listener rides the main camera, when there is one.
engine::GameObject* MainCameraObject() {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->gameObject() : nullptr;
}
}  // namespace

App::App() = default;
App::~App() = default;

void App::Awake() {
    DebugEx::SetLoggingInterface(DebugLoggerChannels::GetDefaultClientLogger());
    DebugDefs::Reset();
    SetDebugKeysHandler(&DebugDefs::ManualUpdate);
    SetOverlayDrawer(&DebugDefs::ManualOnGUI);
    engine::GameObject& root = *gameObject();
    _platform = AddPlatformController(root);
    _saveData = root.AddComponent<SaveDataController>();
    _input = root.AddComponent<InputController>();
    TaskEx::SetProgressionInput(std::make_shared<InputProgression>(*_input));
    AudioController::SetMainCameraProvider(MainCameraObject);
    // The sound service is authored in the scene; a root scene without one gets the standard
    // set-up, since its channels and mixer cannot be authored as file fields yet.
    AudioController* audio = root.GetComponentInChildren<AudioController>(true);
    if (!audio) audio = AudioController::Create(&root);
    _audioController = audio;
    g_audioSettings = std::make_unique<SaveDataAudioSettings>(*_saveData);
    audio->SetSettings(g_audioSettings.get());
    // The stored volumes hold from the very first sound, before the loading screen reads the
    // rest of the application's records.
    _saveData->LoadSettings();
    audio->SetAudioStates();
    _analytics = root.AddComponent<AnalyticsController>();
    _attribution = root.AddComponent<AttributionController>();
    _localNotificationInstance = InstanceHandle<LocalNotificationController>(
        AssetLoader::InstantiateObject<LocalNotificationController>(
            kLocalNotificationControllerPath, &transform()));
    _localNotificationController = _localNotificationInstance.get();
    _screen = root.GetComponentInChildren<ScreenController>(true);
    ConnectDefinitionServices(_saveData.get(), _analytics.get());
    ScreenDefs::LoadInfos();
    TextDefs::LoadInfos();
}

void App::OnDestroy() {
    SetDebugKeysHandler(nullptr);
    SetOverlayDrawer(nullptr);
    _localNotificationInstance.Reset();
    if (AudioController* audio = _audioController.get()) audio->SetSettings(nullptr);
    AudioController::SetMainCameraProvider(nullptr);
    g_audioSettings.reset();
    ConnectDefinitionServices(nullptr, nullptr);
    TaskEx::SetProgressionInput(nullptr);
}

void App::Update() {
    if (_debugKeys) _debugKeys();
    if (InputController* input = _input.get()) input->ManualUpdate();
}

void App::OnApplicationFocus(bool hasFocus) {
    if (AnalyticsController* analytics = _analytics.get()) analytics->OnApplicationFocus(hasFocus);
    LocalNotificationController* notifications = _localNotificationController.get();
    if (!notifications) return;
    if (hasFocus)
        notifications->DismissAllNotifications();
    else
        notifications->SchedulePlayReminder();
    notifications->DoApplicationFocus(hasFocus);
}

}  // namespace varnholt
