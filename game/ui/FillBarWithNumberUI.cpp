/*
 * Adds a number to the fill bar: each override runs the bar's own version first and then sets,
 * counts or stops the number. The number shows the value itself, not the fraction, and without a
 * number text the bar works alone.
 */
#include "game/ui/FillBarWithNumberUI.h"

#include <cmath>

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "game/ui/NumberTextUI.h"

namespace varnholt {

namespace {
// Halves go to the even neighbour, as the default rounding mode does.
int RoundToEven(float value) { return static_cast<int>(std::nearbyint(value)); }
}  // namespace

void FillBarWithNumberUI::Awake() {
    FillBarUI::Awake();
    if (!_numberText) _numberText = gameObject()->GetComponentInChildren<NumberTextUI>(true);
}

void FillBarWithNumberUI::SetFill(float value, float maxValue) {
    FillBarUI::SetFill(value, maxValue);
    // Only the number is rounded, the bar gets the exact value: 2.5 shows as 2 and 3.5 as 4.
    if (_numberText) _numberText->Set(RoundToEven(value));
}

void FillBarWithNumberUI::TweenFill(float value, float maxValue, float duration,
                                    CompleteCallback completeCallback) {
    FillBarUI::TweenFill(value, maxValue, duration, std::move(completeCallback));
    if (_numberText) _numberText->Tween(RoundToEven(value), duration);
}

// The base class calls this virtual method from OnDestroy, so the number's count is stopped along
// with the bar's tween.
void FillBarWithNumberUI::KillTween() {
    FillBarUI::KillTween();
    if (_numberText) _numberText->KillTween();
}

void FillBarWithNumberUI::Reflect(engine::Reflector<FillBarWithNumberUI>& r) {
    r.Name("FillBarWithNumberUI")
        .Base<FillBarUI>()
        .Field("numberText", &FillBarWithNumberUI::_numberText);
}

}  // namespace varnholt
