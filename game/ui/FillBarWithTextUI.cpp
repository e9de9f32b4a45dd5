/*
 * Keeps a text in step with a fill bar. Both ways of changing the fill go to the base bar first
 * and then through ShowValue, which writes value and maximum unless an override is on. While it is
 * on, fills move the bar but leave the text alone.
 */
#include "game/ui/FillBarWithTextUI.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/app/TextFormat.h"

namespace varnholt {

namespace {
constexpr const char* kValueFormat = "{0} / {1}";
}  // namespace

void FillBarWithTextUI::Awake() {
    FillBarUI::Awake();
    if (!_text) _text = gameObject()->GetComponentInChildren<engine::ui::Text>(true);
}

void FillBarWithTextUI::ShowValue(float value, float maxValue) {
    if (_text && !_isOverridingText)
        _text->SetText(TextFormat::Format(kValueFormat, {value, maxValue}));
}

void FillBarWithTextUI::SetFill(float value, float maxValue) {
    FillBarUI::SetFill(value, maxValue);
    ShowValue(value, maxValue);
}

void FillBarWithTextUI::TweenFill(float value, float maxValue, float speed,
                                  CompleteCallback completeCallback) {
    FillBarUI::TweenFill(value, maxValue, speed, std::move(completeCallback));
    ShowValue(value, maxValue);
}

// An empty optional clears the flag but leaves the shown text as it is, until the next fill writes
// the numbers again.
void FillBarWithTextUI::SetOverrideText(std::optional<std::string> value) {
    _isOverridingText = value.has_value();
    _overrideText = value.value_or(std::string());
    if (_isOverridingText && _text) _text->SetText(_overrideText);
}

void FillBarWithTextUI::Reflect(engine::Reflector<FillBarWithTextUI>& r) {
    r.Name("FillBarWithTextUI").Base<FillBarUI>().Field("text", &FillBarWithTextUI::_text);
}

}  // namespace varnholt
