// A whole number in a text element, through a format with one placeholder ("{0}" unless
// changed), that can count to a new value. A new count replaces the running one and starts
// from the value shown last.
#pragma once

#include <string>

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/fwd.h"

namespace varnholt {

class NumberTextUI : public engine::Component {
public:
    int value() const { return _value; }
    engine::ui::Text* text() const { return _text.get(); }
    const std::string& textWrapper() const { return _textWrapper; }
    bool isTweening() const { return _tween.IsActive(); }

    void Set(int amount);
    void SetTextWrapper(std::string format) { _textWrapper = std::move(format); }
    void Tween(int amount, float duration);
    void KillTween();

    static void Reflect(engine::Reflector<NumberTextUI>& r);

protected:
    void Awake() override;
    void OnDestroy() override { KillTween(); }

private:
    engine::Ref<engine::ui::Text> _text;
    std::string _textWrapper = "{0}";
    int _value = 0;
    engine::Tween _tween;
};

}  // namespace varnholt
