// A progress bar: an image drawn with a fill amount, value ÷ maximum. Its animation runs on
// real time, so a paused or slowed game still fills it.
#pragma once

#include <functional>

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/fwd.h"

namespace varnholt {

class FillBarUI : public engine::Component {
public:
    using CompleteCallback = std::function<void()>;

    engine::ui::Image* fillImage() const { return _fillImage.get(); }
    void SetFillImage(engine::ui::Image* image);
    float maxValue() const { return _maxValue; }
    float fillAmount() const;
    bool isTweening() const { return _tween.IsActive(); }

    virtual void SetFill(float value, float maxValue);
    void SetFill(float value) { SetFill(value, _maxValue); }
    // Animates to value ÷ maxValue at `speed` fill units per second, then calls back.
    virtual void TweenFill(float value, float maxValue, float speed,
                           CompleteCallback completeCallback = {});
    void TweenFill(float value, float speed, CompleteCallback completeCallback = {}) {
        TweenFill(value, _maxValue, speed, std::move(completeCallback));
    }
    virtual void KillTween();

    // A maximum of zero or less reads as a full bar (the top level has nothing left to fill).
    static float FillFor(float value, float maxValue);

    static void Reflect(engine::Reflector<FillBarUI>& r);

protected:
    void Awake() override;
    void OnDestroy() override { KillTween(); }

private:
    engine::Ref<engine::ui::RectTransform> _rectTransform;
    engine::Ref<engine::ui::Image> _fillImage;
    float _maxValue = 1;
    engine::Tween _tween;
};

}  // namespace varnholt
