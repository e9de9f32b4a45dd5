// An on-screen button that stands in for a key: its value is whether it is pressed now.
#pragma once

#include "engine/core/component.h"
#include "engine/input/drag_listener.h"
#include "game/platform/input/IKeyDevice.h"

namespace varnholt {

class InputVirtualButton : public engine::Component,
                           public IKeyDevice,
                           public engine::IDragHandler {
public:
    bool GetValue() const override { return _isPressed; }

    void OnPointerDown(const engine::DragEventData& data) override;
    void OnDrag(const engine::DragEventData&) override {}
    void OnPointerUp(const engine::DragEventData& data) override;

protected:
    void OnDisable() override { _isPressed = false; }

private:
    bool _isPressed = false;
};

}  // namespace varnholt
