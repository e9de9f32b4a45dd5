// The on-screen joystick: feeds two named virtual axes and a named virtual button.
//
// Geometry is plain values in canvas units (input pixels ÷ `canvasScale`, origin bottom-left):
// the joystick's centre (its anchored position), the thumb's local position, the movement area
// of a dynamic joystick. The canvas binding copies them to and from the joystick's rectangle,
// its thumb image and its background graphic; the colours carry the opacity fade.
//
// Fixed joystick: a press on it starts a drag measured from the press point. Dynamic joystick:
// a press anywhere in its movement area moves the joystick there first. Drags farther than
// `movementAreaRadius` are clamped (and pull the joystick along with `canFollowPointer`); drags
// inside `deadzoneRadius` output 0. The output is the drag ÷ radius × `valueMultiplier`.
#pragma once

#include <optional>
#include <span>

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/input/drag_listener.h"
#include "engine/input/virtual_input.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace varnholt {

class UIInputJoystick : public engine::Component, public engine::IDragHandler {
public:
    enum class MovementAxes { XandY = 0, X = 1, Y = 2 };

    struct Area {
        engine::Vector2 min, max;
        bool Contains(engine::Vector2 p) const {
            return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
        }
    };

    UIInputJoystick();
    static void Reflect(engine::Reflector<UIInputJoystick>& r);
    ~UIInputJoystick() override;

    engine::Vector2 Value() const { return m_value; }

    void OnPointerDown(const engine::DragEventData& data) override;
    void OnDrag(const engine::DragEventData& data) override;
    void OnPointerUp(const engine::DragEventData& data) override;
    // Whether a press at `inputPosition` (input pixels) belongs to this joystick.
    bool HitTest(engine::Vector2 inputPosition) const;

    engine::VirtualAxis xAxis{"Horizontal"};
    engine::VirtualAxis yAxis{"Vertical"};
    engine::VirtualButton button{""};

    // ---- geometry (canvas units)
    float canvasScale = 1;               // input pixels per canvas unit
    engine::Vector2 joystickPosition;    // the joystick's centre
    engine::Vector2 thumbLocalPosition;  // the knob, relative to the centre
    float hitRadius = 75;                // a fixed joystick's catching circle
    bool hasBackground = true;
    engine::Color thumbColor = engine::Color(1, 1, 1, 1);
    engine::Color backgroundColor = engine::Color(1, 1, 1, 1);
    bool thumbRaycastTarget = true;
    bool backgroundRaycastTarget = true;

    MovementAxes movementAxes = MovementAxes::XandY;
    float valueMultiplier = 1;
    float movementAreaRadius = 75;
    float deadzoneRadius = 0;
    bool isDynamicJoystick = false;
    std::optional<Area> dynamicJoystickMovementArea;
    bool canFollowPointer = false;
    bool joystickHeld = false;
    engine::Vector2 pointerInitialPos;
    float _1OverMovementAreaRadius = 0;
    float movementAreaRadiusSqr = 0;
    float deadzoneRadiusSqr = 0;
    engine::Vector2 joystickInitialPos;
    float opacity = 1;
    engine::Vector2 m_value;

    engine::DragListener* dragListener() const { return _dragListener; }
    engine::GameObject* movementAreaObject() const { return _movementAreaObject; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdate();
    void ApplyOpacity();
    engine::Vector2 ToCanvas(engine::Vector2 input) const;

    engine::DragListener* _dragListener = nullptr;
    engine::GameObject* _movementAreaObject = nullptr;
    engine::ScopedSubscription<> _update;
};

// Files name the axes: "XandY", "X", "Y".
std::span<const engine::EnumName<UIInputJoystick::MovementAxes>> EnumNames(
    UIInputJoystick::MovementAxes);

}  // namespace varnholt
