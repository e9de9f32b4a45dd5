// The input service: once per frame (ManualUpdate, driven by the application right after the
// debug keys) it updates the touch tracker, then the key watcher, then the axis watcher.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "game/platform/input/InputAxisController.h"
#include "game/platform/input/InputKeyController.h"
#include "game/platform/input/InputTouchController.h"

namespace engine {
class GameObject;
}

namespace varnholt {

class InputDesktopControls;

class InputController : public engine::Component {
public:
    InputController();
    ~InputController() override;

    // The display's reported density when it reports one; else 326 on iPhone, 160 on Android,
    // 72 anywhere else.
    static float GetDpi();

    void ManualUpdate();

    std::unique_ptr<InputTouchController> touch;
    std::unique_ptr<InputKeyController> key;
    std::unique_ptr<InputAxisController> axis;

    // The child object "EventSystem" of the user interface's pointer events.
    engine::GameObject* eventSystem() const { return _eventSystem; }
    // The event system's drag threshold: reported density × 10 ÷ 160 pixels, ties to even.
    int eventSystemDragThreshold() const { return _eventSystemDragThreshold; }
    InputDesktopControls* desktopControls() const { return _desktopControls.get(); }

protected:
    void Awake() override;

private:
    void CreateEventSystem();

    engine::GameObject* _eventSystem = nullptr;
    int _eventSystemDragThreshold = 0;
    std::unique_ptr<InputDesktopControls> _desktopControls;
};

}  // namespace varnholt
