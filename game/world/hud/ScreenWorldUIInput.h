// The battle's input panel: the joysticks and the special button. Its controls come with the
// battle HUD; today it is switched on and off and keeps the special's fill.
#pragma once

#include "engine/assets/reflection.h"
#include "engine/core/component.h"

namespace varnholt {

class ScreenWorldUIInput : public engine::Component {
public:
    bool isPanelActive() const { return _isPanelActive; }
    float specialFill() const { return _specialFill; }
    void SetPanelActive(bool active) { _isPanelActive = active; }
    void SetSpecialFill(float fill) { _specialFill = fill; }

    static void Reflect(engine::Reflector<ScreenWorldUIInput>& r) { r.Name("ScreenWorldUIInput"); }

private:
    bool _isPanelActive = false;
    float _specialFill = 0;
};

}  // namespace varnholt
