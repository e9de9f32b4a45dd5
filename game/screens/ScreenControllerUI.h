// The full-screen fade image above every screen, used by the fade transition effect. When the
// scene authors none, one is built on a canvas of its own that sorts above all others. It starts
// opaque black, so the very first frame is covered and the starting screen fades in from it.
#pragma once

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"

namespace varnholt {

class ScreenControllerUI : public engine::Component {
public:
    static constexpr int kFadeCanvasSortingOrder = 1000;

    // Stops a running fade, shows the image in `color` at `startingAlpha` and animates it to
    // `endingAlpha` over `duration` seconds; the image stays on afterwards.
    engine::Task<void> FadeTransition(engine::Color color, float startingAlpha, float endingAlpha,
                                      float duration);
    void KillFadeTweens();
    void SetFade(engine::Color color, float startingAlpha);
    void ClearFade();
    // The opacity at which the image shows `color` now; 0 when it is off or shows another colour.
    float GetFadeAlpha(engine::Color color) const;
    engine::ui::Image* fadeImage() const { return _fadeImage.get(); }

    static void Reflect(engine::Reflector<ScreenControllerUI>& r);

protected:
    void Awake() override;
    void OnDestroy() override { KillFadeTweens(); }

private:
    void BuildFadeImage();
    engine::Ref<engine::ui::Image> _fadeImage;
    engine::Tween _fadeTween;
};

}  // namespace varnholt
