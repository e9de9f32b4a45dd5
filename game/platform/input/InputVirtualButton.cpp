/*
 * A press latches only while the component is active and enabled; releasing always clears it.
 */
#include "game/platform/input/InputVirtualButton.h"

namespace varnholt {

void InputVirtualButton::OnPointerDown(const engine::DragEventData&) {
    if (isActiveAndEnabled()) _isPressed = true;
}

void InputVirtualButton::OnPointerUp(const engine::DragEventData&) { _isPressed = false; }

}  // namespace varnholt
