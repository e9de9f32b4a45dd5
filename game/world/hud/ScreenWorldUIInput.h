// The battle's input panel: the steering and aiming joysticks and the special button, switched
// on and off together, the panel sliding in and out with them. The joysticks' named inputs are
// what the keyboard and controller stand in for, so those steer only while the panel is on.
#pragma once

#include "engine/core/component.h"
#include "engine/core/life.h"

namespace engine {
template <class T>
class Reflector;
}  // namespace engine

namespace varnholt {

class ScreenElementTransition;
class ScreenWorldUIInputSpecialButton;
class UIInputJoystick;

class ScreenWorldUIInput : public engine::Component {
public:
    static void Reflect(engine::Reflector<ScreenWorldUIInput>& r);

    UIInputJoystick* joystickMovement() const { return _joystickMovement.get(); }
    UIInputJoystick* joystickAction() const { return _joystickAction.get(); }
    ScreenWorldUIInputSpecialButton* specialButton() const { return _specialButton.get(); }
    ScreenElementTransition* transition() const { return _transition.get(); }
    bool isInputEnabled() const { return _isInputEnabled; }

    void EnableInput(bool value);
    // The special's charge, 0..1: full makes the button ready (with a chime when it is on).
    void SetSpecialFill(float amount);

protected:
    void Awake() override;

private:
    engine::Ref<UIInputJoystick> _joystickMovement;
    engine::Ref<UIInputJoystick> _joystickAction;
    engine::Ref<ScreenWorldUIInputSpecialButton> _specialButton;
    engine::Ref<ScreenElementTransition> _transition;
    bool _isInputEnabled = true;
};

}  // namespace varnholt
