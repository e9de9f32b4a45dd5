// A fill bar with "value / maximum" written over it, or a text that overrides that.
#pragma once

#include <optional>
#include <string>

#include "game/ui/FillBarUI.h"

namespace varnholt {

class FillBarWithTextUI : public FillBarUI {
public:
    engine::ui::Text* text() const { return _text.get(); }
    bool isOverridingText() const { return _isOverridingText; }

    void SetFill(float value, float maxValue) override;
    // The text shows the final value at once; only the bar animates.
    void TweenFill(float value, float maxValue, float speed,
                   CompleteCallback completeCallback = {}) override;
    using FillBarUI::SetFill;
    using FillBarUI::TweenFill;
    // A text switches the override on and shows it; nothing switches it off.
    void SetOverrideText(std::optional<std::string> value);

    static void Reflect(engine::Reflector<FillBarWithTextUI>& r);

protected:
    void Awake() override;

private:
    void ShowValue(float value, float maxValue);

    engine::Ref<engine::ui::Text> _text;
    bool _isOverridingText = false;
    std::string _overrideText;
};

}  // namespace varnholt
