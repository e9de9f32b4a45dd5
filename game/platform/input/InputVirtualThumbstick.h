// A simple screen stick driving two InputVirtualAxis. Geometry is in the canvas's pixels: the
// background's anchored position and width, the pad's width; the canvas binding sets them from
// the children "Background" and "Pad".
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/input/drag_listener.h"
#include "game/platform/input/InputVirtualAxis.h"

namespace varnholt {

class InputVirtualThumbstick : public engine::Component, public engine::IDragHandler {
public:
    // Called by the owner before use.
    void SetUp();

    void OnPointerDown(const engine::DragEventData& data) override;
    void OnDrag(const engine::DragEventData& data) override;
    void OnPointerUp(const engine::DragEventData& data) override;

    // The background ("Background") and the pad ("Pad").
    engine::Vector2 backgroundAnchoredPosition;
    float backgroundWidth = 200;
    engine::Vector2 padAnchoredPosition;
    float padWidth = 80;

    std::unique_ptr<InputVirtualAxis> horizontalAxis;
    std::unique_ptr<InputVirtualAxis> verticalAxis;
    bool joystickInFixedPosition = false;
    float padDragLimit = 2;
    engine::Vector2 defaultPosition;
    engine::Vector2 inputVector;
    engine::Vector2 joystickCenter;
};

}  // namespace varnholt
