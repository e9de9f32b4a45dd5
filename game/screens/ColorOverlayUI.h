// A full-screen colour layer that catches touches, so nothing behind it can be pressed: the
// dimming behind popups.
#pragma once

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/fwd.h"

namespace varnholt {

class ColorOverlayUI : public engine::Component {
public:
    float alpha() const;
    void SetColor(engine::Color color);
    // Shows the colour at `startingAlpha` and animates to `endingAlpha` at `speed` opacity
    // units per second.
    engine::Task<void> AlphaTransition(float startingAlpha, float endingAlpha, float speed);
    void KillTweens();
    engine::ui::Image* image() const { return _image.get(); }

    static void Reflect(engine::Reflector<ColorOverlayUI>& r);

protected:
    void Awake() override;
    void OnDestroy() override { KillTweens(); }

private:
    engine::Ref<engine::ui::Image> _image;
    engine::Color _color{0, 0, 0, 1};
    engine::Tween _tween;
};

}  // namespace varnholt
