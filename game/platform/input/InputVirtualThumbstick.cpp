/*
 * Turns a pointer drag into two axis values and a pad offset. SetUp creates the axes and records
 * the background's resting place, to which a release returns it.
 */
#include "game/platform/input/InputVirtualThumbstick.h"

namespace varnholt {

void InputVirtualThumbstick::SetUp() {
    horizontalAxis = std::make_unique<InputVirtualAxis>();
    verticalAxis = std::make_unique<InputVirtualAxis>();
    joystickInFixedPosition = false;
    defaultPosition = backgroundAnchoredPosition;
    joystickCenter = engine::Vector2::zero();
    padDragLimit = 2;
}

void InputVirtualThumbstick::OnPointerDown(const engine::DragEventData& data) {
    if (!joystickInFixedPosition) {
        backgroundAnchoredPosition = data.position;
        padAnchoredPosition = engine::Vector2::zero();
        joystickCenter = data.position;
    }
    // With the centre just moved under the pointer, this outputs zero.
    OnDrag(data);
}

void InputVirtualThumbstick::OnDrag(const engine::DragEventData& data) {
    engine::Vector2 v = data.position - joystickCenter;
    float half = backgroundWidth * 0.5f;
    // With width 200, a drag of 50 gives 0.5 and one of 150 gives length 1. For 0.5, a pad 80 wide
    // at limit 2 moves 40.
    if (v.magnitude() > half)
        v = v.normalized();
    else if (half > 0)
        v = v / half;
    inputVector = v;
    padAnchoredPosition = v * padWidth * 0.5f * padDragLimit;
    if (horizontalAxis) horizontalAxis->SetValue(v.x);
    if (verticalAxis) verticalAxis->SetValue(v.y);
}

void InputVirtualThumbstick::OnPointerUp(const engine::DragEventData&) {
    if (horizontalAxis) horizontalAxis->SetValue(0);
    if (verticalAxis) verticalAxis->SetValue(0);
    padAnchoredPosition = engine::Vector2::zero();
    backgroundAnchoredPosition = defaultPosition;
}

}  // namespace varnholt
