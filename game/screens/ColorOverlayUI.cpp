/*
 * Shows a full-screen coloured image and fades its alpha. Awake sets up the image that the other
 * methods use; until then a colour is only remembered and a transition ends at once.
 */
#include "game/screens/ColorOverlayUI.h"

#include "engine/assets/reflection.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace varnholt {

void ColorOverlayUI::Awake() {
    auto* rect = GetComponent<engine::ui::RectTransform>();
    if (!rect) rect = gameObject()->AddComponent<engine::ui::RectTransform>();
    engine::ui::SetFullScreen(rect);
    auto* image = GetComponent<engine::ui::Image>();
    if (!image) image = gameObject()->AddComponent<engine::ui::Image>();
    image->SetRaycastTarget(true);
    image->SetColor(_color);
    _image = image;
}

float ColorOverlayUI::alpha() const { return _image ? _image->alpha() : 0.0f; }

void ColorOverlayUI::SetColor(engine::Color color) {
    _color = color;
    if (_image) _image->SetColor(color);
}

engine::Task<void> ColorOverlayUI::AlphaTransition(float startingAlpha, float endingAlpha,
                                                   float speed) {
    // Stops the previous fade first, or two tweens would drive the same alpha.
    KillTweens();
    if (!_image) co_return;
    // A copy, so _color keeps its own alpha.
    engine::Color start = _color;
    start.a = startingAlpha;
    _image->SetColor(start);
    // The callbacks hold this Ref and test it on each call, so they do nothing once the image is
    // gone.
    engine::Ref<engine::ui::Image> image = _image;
    _tween = engine::To([image] { return image ? image->alpha() : 0.0f; },
                        [image](float a) {
                            if (image) image->SetAlpha(a);
                        },
                        endingAlpha, speed)
                 .SetSpeedBased()
                 .SetLink(this);
    // A local handle, because KillTweens may reset _tween while this coroutine is waiting.
    engine::Tween tween = _tween;
    co_await tween.AwaitCompletion();
}

void ColorOverlayUI::KillTweens() {
    _tween.Kill();
    _tween = {};
}

void ColorOverlayUI::Reflect(engine::Reflector<ColorOverlayUI>& r) { r.Name("ColorOverlayUI"); }

}  // namespace varnholt
