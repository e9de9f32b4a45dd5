#include "game/platform/input/InputVirtualButton.h"

namespace varnholt {

void InputVirtualButton::OnPointerDown(const engine::PointerEventData&) {
    if (isActiveAndEnabled()) _isPressed = true;
}

void InputVirtualButton::OnPointerUp(const engine::PointerEventData&) { _isPressed = false; }

}  // namespace varnholt
