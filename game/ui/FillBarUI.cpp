/*
 * Turns a value and its maximum into a fill fraction and puts it on the image, at once or through
 * a tween. Both ways store the maximum, which the overloads without one then use.
 */
#include "game/ui/FillBarUI.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace varnholt {

void FillBarUI::Awake() { _rectTransform = GetComponent<engine::ui::RectTransform>(); }

void FillBarUI::SetFillImage(engine::ui::Image* image) { _fillImage = image; }

float FillBarUI::FillFor(float value, float maxValue) {
    // Not clamped here: 30 of 40 gives 0.75, and 50 of 40 gives 1.25.
    return maxValue > 0 ? value / maxValue : 1.0f;
}

float FillBarUI::fillAmount() const { return _fillImage ? _fillImage->fillAmount() : 0.0f; }

void FillBarUI::SetFill(float value, float maxValue) {
    _maxValue = maxValue;
    if (_fillImage) _fillImage->SetFillAmount(FillFor(value, maxValue));
}

void FillBarUI::TweenFill(float value, float maxValue, float speed,
                          CompleteCallback completeCallback) {
    // Stops the running fill first, so two tweens never pull the same image towards different
    // targets.
    _tween.Kill();
    _maxValue = maxValue;
    if (!_fillImage) {
        // With nothing to animate the callback runs at once, so a caller waiting for it still goes
        // on.
        if (completeCallback) completeCallback();
        return;
    }
    // Speed-based, so the time depends on the distance: from 0.25 to 0.75 at speed 0.5 takes one
    // second.
    _tween = engine::ui::FillTo(*_fillImage, FillFor(value, maxValue), speed)
                 .SetSpeedBased()
                 .SetRealTime();
    if (completeCallback) _tween.OnComplete(std::move(completeCallback));
}

void FillBarUI::KillTween() {
    _tween.Kill();
    _tween = {};
}

void FillBarUI::Reflect(engine::Reflector<FillBarUI>& r) {
    r.Name("FillBarUI")
        .Field("fillImage", &FillBarUI::_fillImage)
        .Field("maxValue", &FillBarUI::_maxValue);
}

}  // namespace varnholt
