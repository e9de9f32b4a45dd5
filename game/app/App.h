// The root component: on the root object of the first scene for the whole run, first of all
// components. Its creation step creates or finds the long-lived services in a fixed order and
// publishes them in the static registry below; each frame it runs the debug keys and the input
// service before any other component.
//
// The creation step, which knows every service, lives with the start-up wiring in
// game/setup/AppStartup.cpp; this folder only reads the registry.
//
// Registry entries are weak: they read nothing once their service is gone (a test's world
// ending), so no reader ever sees a destroyed service.
#pragma once

#include <functional>

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "game/app/InstanceHandle.h"

namespace varnholt {

class PlatformController;
class SaveDataController;
class InputController;
class AudioController;
class AnalyticsController;
class AttributionController;
class LocalNotificationController;
class ScreenController;

class App : public engine::Component {
public:
    static constexpr int kExecutionOrder = -900;
    static inline const std::string kLocalNotificationControllerPath =
        "App/LocalNotificationController/LocalNotificationController";

    static PlatformController* platform() { return _platform.get(); }
    static SaveDataController* saveData() { return _saveData.get(); }
    static InputController* input() { return _input.get(); }
    static AudioController* audioController() { return _audioController.get(); }
    static AnalyticsController* analytics() { return _analytics.get(); }
    static AttributionController* attribution() { return _attribution.get(); }
    static LocalNotificationController* localNotificationController() {
        return _localNotificationController.get();
    }
    static ScreenController* screen() { return _screen.get(); }

    // The debug-mode keys, run first each frame.
    static void SetDebugKeysHandler(std::function<void()> handler);
    // The immediate-mode overlay's drawing pass (the debug overlay draws there).
    static void SetOverlayDrawer(std::function<void()> drawer);
    // Called by the window layer once per drawn frame, after the scene.
    static void DrawOverlay();

    // Focus changes of the application, from the window layer.
    void OnApplicationFocus(bool hasFocus);

    App();
    ~App() override;
    static void Reflect(engine::Reflector<App>& r);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<PlatformController> _platform;
    static inline engine::Ref<SaveDataController> _saveData;
    static inline engine::Ref<InputController> _input;
    static inline engine::Ref<AudioController> _audioController;
    static inline engine::Ref<AnalyticsController> _analytics;
    static inline engine::Ref<AttributionController> _attribution;
    static inline engine::Ref<LocalNotificationController> _localNotificationController;
    static inline engine::Ref<ScreenController> _screen;
    // The notification service comes from a template: given back when the application ends.
    InstanceHandle<LocalNotificationController> _localNotificationInstance;
    static inline std::function<void()> _debugKeys;
    static inline std::function<void()> _overlayDrawer;
};

void RegisterAppTypes();

}  // namespace varnholt
