/*
 * Answers two progression queries from the engine's keyboard state and the touch tracker's list.
 */
#include "game/platform/input/InputProgression.h"

#include "engine/input/input.h"
#include "game/platform/input/InputController.h"
#include "game/platform/input/InputTouch.h"

namespace varnholt {

bool InputProgression::GetSpaceKeyDown() const {
    return engine::Input::GetKeyDown(engine::KeyCode::Space);
}

bool InputProgression::GetTouchZeroEnded() const {
    // The tracker doesn't exist until InputController::Awake has run.
    if (!_input.touch) return false;
    const InputTouch* touch = _input.touch->GetTouchForFingerId(0);
    return touch && touch->phase == engine::TouchPhase::Ended;
}

}  // namespace varnholt
