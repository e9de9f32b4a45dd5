// Ties on-screen controls to the canvas they are drawn on.
//
// UIInputJoystickCanvas sits beside a UIInputJoystick on a canvas rectangle: that rectangle's
// centre is where the joystick rests. After every layout it hands the joystick its geometry
// (the canvas scale, the resting centre, a dynamic joystick's movement area), then draws the
// joystick's state: the base graphic follows the joystick's centre, the knob its thumb, both
// with the joystick's opacity and touch flags.
//
// UIInputCanvasButton makes a canvas button stand in for a named virtual button: pressed while
// a pointer holds it down.
#pragma once

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/life.h"
#include "engine/core/math.h"
#include "engine/input/virtual_input.h"
#include "engine/ui/fwd.h"

namespace varnholt {

class UIInputJoystick;

class UIInputJoystickCanvas : public engine::Component {
public:
    static void Reflect(engine::Reflector<UIInputJoystickCanvas>& r);
    // After the canvas layout of the frame.
    static constexpr int kExecutionOrder = 800;

    // Copies the geometry to the joystick and its state to the graphics now.
    void Refresh();

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override { Refresh(); }

private:
    engine::Ref<UIInputJoystick> _joystick;
    engine::Ref<engine::ui::Graphic> _background;
    engine::Ref<engine::ui::Graphic> _thumb;
    engine::Ref<engine::ui::RectTransform> _movementArea;  // dynamic joysticks; none: the canvas
    engine::Vector2 _backgroundRest, _thumbRest;
    float _backgroundAlpha = 1, _thumbAlpha = 1;
    bool _started = false;
};

class UIInputCanvasButton : public engine::Component {
public:
    static void Reflect(engine::Reflector<UIInputCanvasButton>& r);
    engine::VirtualButton button{""};

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace varnholt
