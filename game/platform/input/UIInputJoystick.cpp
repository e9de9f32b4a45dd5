/*
 * Turns pointer events into a thumb offset and two virtual axis values, all worked out in canvas
 * units. Awake prepares the radii, Start attaches the drag listener, and enabling registers the
 * virtual controls. A press fixes the reference point, each drag is measured from it, and a
 * release puts everything back to rest. The update subscription only drives the fade of a dynamic
 * joystick.
 */
#include "game/platform/input/UIInputJoystick.h"

#include <algorithm>

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/virtual_input_codecs.h"

namespace varnholt {

std::span<const engine::EnumName<UIInputJoystick::MovementAxes>> EnumNames(
    UIInputJoystick::MovementAxes) {
    using A = UIInputJoystick::MovementAxes;
    static constexpr engine::EnumName<A> names[] = {{"XandY", A::XandY}, {"X", A::X}, {"Y", A::Y}};
    return names;
}

void UIInputJoystick::Reflect(engine::Reflector<UIInputJoystick>& r) {
    r.Name("UIInputJoystick")
        .Field("xAxis", &UIInputJoystick::xAxis)
        .Field("yAxis", &UIInputJoystick::yAxis)
        .Field("button", &UIInputJoystick::button)
        .Field("hitRadius", &UIInputJoystick::hitRadius)
        .Field("hasBackground", &UIInputJoystick::hasBackground)
        .Field("movementAxes", &UIInputJoystick::movementAxes)
        .Field("valueMultiplier", &UIInputJoystick::valueMultiplier)
        .Field("movementAreaRadius", &UIInputJoystick::movementAreaRadius)
        .Field("deadzoneRadius", &UIInputJoystick::deadzoneRadius)
        .Field("isDynamicJoystick", &UIInputJoystick::isDynamicJoystick)
        .Field("canFollowPointer", &UIInputJoystick::canFollowPointer);
}

UIInputJoystick::UIInputJoystick() = default;
UIInputJoystick::~UIInputJoystick() = default;

// A scale of zero or less leaves the input undivided.
engine::Vector2 UIInputJoystick::ToCanvas(engine::Vector2 input) const {
    return canvasScale > 0 ? input / canvasScale : input;
}

void UIInputJoystick::Awake() {
    if (isDynamicJoystick) {
        // A dynamic joystick starts invisible and fades in through OnUpdate; its graphics take no
        // raycasts, since presses are caught by the movement area.
        opacity = 0;
        thumbRaycastTarget = backgroundRaycastTarget = false;
        ApplyOpacity();
    } else {
        thumbRaycastTarget = backgroundRaycastTarget = true;
    }
    // A zero radius gives a factor of 0, so the output is 0 instead of a division by zero. These
    // derived values are computed only here, so a radius changed later needs them recomputed.
    _1OverMovementAreaRadius = movementAreaRadius != 0 ? 1.0f / movementAreaRadius : 0.0f;
    movementAreaRadiusSqr = movementAreaRadius * movementAreaRadius;
    deadzoneRadiusSqr = deadzoneRadius * deadzoneRadius;
    joystickInitialPos = joystickPosition;
    thumbLocalPosition = engine::Vector2::zero();
}

void UIInputJoystick::Start() {
    engine::GameObject* listenerObject = gameObject();
    if (isDynamicJoystick) {
        // An area supplied before Start is kept, and then the listener goes on the joystick's own
        // object.
        if (!dynamicJoystickMovementArea) {
            // Stretched over the whole canvas.
            _movementAreaObject = gameObject()->world().CreateGameObject(
                "Dynamic Joystick Movement Area", &transform());
            _movementAreaObject->transform().SetAsFirstSibling();
            float s = canvasScale > 0 ? canvasScale : 1;
            // The screen size is brought to canvas units: 1920 by 1080 pixels at scale 2 gives 960
            // by 540.
            dynamicJoystickMovementArea =
                Area{{0, 0},
                     {static_cast<float>(engine::Input::screenWidth()) / s,
                      static_cast<float>(engine::Input::screenHeight()) / s}};
        }
        if (_movementAreaObject) listenerObject = _movementAreaObject;
    }
    _dragListener = listenerObject->AddComponent<engine::DragListener>();
    // A dynamic joystick's area lies behind the other controls: they get their presses first.
    if (isDynamicJoystick) _dragListener->layer = -1;
    _dragListener->SetListener(this, this);
    // HitTest takes input pixels and converts them itself, so the point is passed on unscaled.
    _dragListener->hitTest = [this](engine::Vector2 p) { return HitTest(p); };
}

void UIInputJoystick::OnEnable() {
    engine::VirtualInput::Register(xAxis);
    engine::VirtualInput::Register(yAxis);
    if (!button.name().empty()) engine::VirtualInput::Register(button);
    _update = {engine::VirtualInput::updateEvent(), [this] { OnUpdate(); }};
}

void UIInputJoystick::OnDisable() {
    // Releasing first zeroes the axes and lets go of the button while they are still registered,
    // so a joystick disabled in mid-drag leaves no held input behind.
    OnPointerUp({});
    engine::VirtualInput::Unregister(xAxis);
    engine::VirtualInput::Unregister(yAxis);
    engine::VirtualInput::Unregister(button);
    _update.Reset();
}

bool UIInputJoystick::HitTest(engine::Vector2 inputPosition) const {
    if (!isActiveAndEnabled()) return false;
    engine::Vector2 p = ToCanvas(inputPosition);
    if (isDynamicJoystick)
        return dynamicJoystickMovementArea && dynamicJoystickMovementArea->Contains(p);
    // Comparing squares avoids a root; a press exactly on the circle counts.
    return (p - joystickPosition).sqrMagnitude() <= hitRadius * hitRadius;
}

void UIInputJoystick::OnPointerDown(const engine::DragEventData& data) {
    joystickHeld = true;
    button.Pressed();
    engine::Vector2 p = ToCanvas(data.position);
    if (isDynamicJoystick) {
        pointerInitialPos = engine::Vector2::zero();
        if (dynamicJoystickMovementArea) {
            // The centre stays inside the area even when the press position lies outside it.
            p.x = std::clamp(p.x, dynamicJoystickMovementArea->min.x,
                             dynamicJoystickMovementArea->max.x);
            p.y = std::clamp(p.y, dynamicJoystickMovementArea->min.y,
                             dynamicJoystickMovementArea->max.y);
        }
        joystickPosition = p;
    } else {
        // Keeps the press's offset from the centre, so the thumb doesn't jump. With the centre at
        // x 100, a press at 120 stores 20, and moving to 150 gives a drag of 30.
        pointerInitialPos = p - joystickPosition;
    }
}

void UIInputJoystick::OnDrag(const engine::DragEventData& data) {
    if (!joystickHeld) return;
    engine::Vector2 d = ToCanvas(data.position) - joystickPosition - pointerInitialPos;
    // The locked axis is dropped before the radius tests, so movement along it can't leave the
    // dead zone or use up the range.
    if (movementAxes == MovementAxes::Y) d.x = 0;
    if (movementAxes == MovementAxes::X) d.y = 0;
    engine::Vector2 output;
    // Within the dead zone, its edge included, the output stays zero but the thumb still follows
    // the drag.
    if (d.sqrMagnitude() > deadzoneRadiusSqr) {
        if (d.sqrMagnitude() > movementAreaRadiusSqr) {
            engine::Vector2 c = d.normalized() * movementAreaRadius;
            // With radius 75, a drag of 100 is cut to 75 and the centre moves by the other 25, so
            // the pointer again sits exactly at the rim.
            if (canFollowPointer) joystickPosition += d - c;
            d = c;
        }
        output = d * _1OverMovementAreaRadius * valueMultiplier;
    }
    thumbLocalPosition = d;
    m_value = output;
    xAxis.SetValue(output.x);
    yAxis.SetValue(output.y);
}

void UIInputJoystick::OnPointerUp(const engine::DragEventData&) {
    joystickHeld = false;
    button.Released();
    m_value = engine::Vector2::zero();
    thumbLocalPosition = engine::Vector2::zero();
    // Undoes both the jump to the press point and any following of the pointer.
    joystickPosition = joystickInitialPos;
    xAxis.SetValue(0);
    yAxis.SetValue(0);
    // Only dynamic joysticks copy this to their colours, so a fixed one stays visible.
    opacity = 0;
}

void UIInputJoystick::OnUpdate() {
    if (!isDynamicJoystick) return;
    // The fade takes a quarter of a second from 0 to 1, in unscaled time so that a changed time
    // scale doesn't affect it. It waits while the joystick is held.
    if (!joystickHeld) opacity = std::min(1.0f, opacity + 4 * engine::Time::unscaledDeltaTime());
    ApplyOpacity();
}

void UIInputJoystick::ApplyOpacity() {
    thumbColor.a = opacity;
    if (hasBackground) backgroundColor.a = opacity;
}

}  // namespace varnholt
