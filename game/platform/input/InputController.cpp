#include "game/platform/input/InputController.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/platform/input/InputDefs.h"
#include "game/platform/input/InputDesktopControls.h"

namespace varnholt {

InputController::InputController() = default;
InputController::~InputController() = default;

float InputController::GetDpi() {
    float reported = engine::Input::screenDpi();
    if (reported != 0) return reported;
#if defined(__ANDROID__)
    return 160;
#elif defined(__APPLE__) && defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE
    return 326;
#else
    return 72;
#endif
}

void InputController::Awake() {
    InputDefs::dpi = GetDpi();
    // The event system's threshold first: the touch simulator moves by it.
    _eventSystemDragThreshold =
        static_cast<int>(std::nearbyint(engine::Input::screenDpi() * 10.0f / 160.0f));
    touch =
        std::make_unique<InputTouchController>(this, static_cast<float>(_eventSystemDragThreshold));
    key = std::make_unique<InputKeyController>();
    axis = std::make_unique<InputAxisController>();
    CreateEventSystem();
    _desktopControls = std::make_unique<InputDesktopControls>(*key, *axis);
}

void InputController::CreateEventSystem() {
    // The user interface's event system and its pointer/keyboard module join this object when
    // the canvas module provides them; the threshold above is theirs.
    _eventSystem = gameObject()->world().CreateGameObject("EventSystem", &transform());
}

void InputController::ManualUpdate() {
    if (!touch) return;  // not yet awake
    touch->ManualUpdate();
    key->ManualUpdate();
    axis->ManualUpdate();
}

}  // namespace varnholt
