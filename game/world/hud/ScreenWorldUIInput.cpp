/*
 * Puts the battle's touch controls behind two calls. EnableInput passes one on or off value to
 * both joysticks and the special button, then slides the panel to match. SetSpecialFill turns a
 * charge amount into the button's ready state and its fill. A child reference that is empty is
 * skipped.
 */
#include "game/world/hud/ScreenWorldUIInput.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "game/app/App.h"
#include "game/platform/audio/AudioController.h"
#include "game/platform/input/UIInputJoystick.h"
#include "game/screens/ScreenElementTransition.h"
#include "game/world/hud/ScreenWorldUIInputSpecialButton.h"

namespace varnholt {

void ScreenWorldUIInput::Reflect(engine::Reflector<ScreenWorldUIInput>& r) {
    r.Name("ScreenWorldUIInput")
        .Field("joystickMovement", &ScreenWorldUIInput::_joystickMovement)
        .Field("joystickAction", &ScreenWorldUIInput::_joystickAction)
        .Field("specialButton", &ScreenWorldUIInput::_specialButton)
        .Operation("EnableInput", &ScreenWorldUIInput::EnableInput)
        .Operation("SetSpecialFill", &ScreenWorldUIInput::SetSpecialFill);
}

void ScreenWorldUIInput::Awake() { _transition = GetComponent<ScreenElementTransition>(); }

void ScreenWorldUIInput::EnableInput(bool value) {
    _isInputEnabled = value;
    if (UIInputJoystick* joystick = _joystickMovement.get()) joystick->SetEnabled(value);
    if (UIInputJoystick* joystick = _joystickAction.get()) joystick->SetEnabled(value);
    if (ScreenWorldUIInputSpecialButton* button = _specialButton.get()) button->SetEnabled(value);
    if (ScreenElementTransition* transition = _transition.get()) {
        if (value)
            transition->TransitionIn();
        else
            transition->TransitionOut();
    }
}

void ScreenWorldUIInput::SetSpecialFill(float amount) {
    ScreenWorldUIInputSpecialButton* button = _specialButton.get();
    if (!button) return;
    // Acts only when the charge crosses 1, so a full charge reported again and again does not
    // chime again: 0.9 to 1 makes the button ready, 1 to 1 changes nothing, and a drop to 0 puts
    // it back to charging. The button starts out ready, so a first report of 1 is silent.
    if (amount >= 1 && !button->isActive()) {
        button->SetActive(true);
        if (button->enabled())
            if (AudioController* audio = App::audioController())
                audio->PlaySFX(eAudioSfxName::SpecialFullyChargedSfx);
    } else if (amount < 1 && button->isActive()) {
        button->SetActive(false);
    }
    button->SetFill(amount);
}

}  // namespace varnholt
