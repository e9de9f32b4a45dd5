/*
 * Keeps one full-screen image that covers the display while screens change. Awake uses the
 * authored image or builds one, then shows it opaque black. SetFade, FadeTransition and ClearFade
 * each kill the running tween before they touch the image, so at most one tween drives its colour.
 * GetFadeAlpha reads the present cover back, which lets a new fade go on from it instead of
 * jumping.
 */
#include "game/screens/ScreenControllerUI.h"

#include "engine/assets/reflection.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace varnholt {

void ScreenControllerUI::Awake() {
    if (!_fadeImage) BuildFadeImage();
    // It stays on after a fade back to clear: it must not swallow touches meant for screens.
    if (_fadeImage) _fadeImage->SetRaycastTarget(false);
    // Has to come after the build step, which leaves the image clear and inactive; SetFade
    // switches it on.
    SetFade(engine::Color::black(), 1);
}

void ScreenControllerUI::BuildFadeImage() {
    engine::World& world = gameObject()->world();
    engine::GameObject* canvasObject = world.CreateGameObject("FadeCanvas", &transform());
    canvasObject->AddComponent<engine::ui::RectTransform>();
    auto* canvas = canvasObject->AddComponent<engine::ui::Canvas>();
    canvas->SetSortingOrder(kFadeCanvasSortingOrder);
    engine::GameObject* imageObject =
        world.CreateGameObject("FadeImage", &canvasObject->transform());
    engine::ui::SetFullScreen(imageObject->AddComponent<engine::ui::RectTransform>());
    auto* image = imageObject->AddComponent<engine::ui::Image>();
    image->SetColor(engine::Color::clear());
    _fadeImage = image;
    imageObject->SetActive(false);
}

engine::Task<void> ScreenControllerUI::FadeTransition(engine::Color color, float startingAlpha,
                                                      float endingAlpha, float duration) {
    KillFadeTweens();
    if (!_fadeImage) co_return;
    _fadeImage->gameObject()->SetActive(true);
    // The alpha of `color` itself is ignored: both ends take theirs from the parameters.
    engine::Color start = color, end = color;
    start.a = startingAlpha;
    end.a = endingAlpha;
    _fadeImage->SetColor(start);
    _fadeTween = engine::ui::ColorTo(*_fadeImage, end, duration);
    // Awaits a local copy, because KillFadeTweens may empty `_fadeTween` while this coroutine is
    // suspended.
    engine::Tween tween = _fadeTween;
    co_await tween.AwaitCompletion();
}

void ScreenControllerUI::KillFadeTweens() {
    _fadeTween.Kill();
    _fadeTween = {};
}

void ScreenControllerUI::SetFade(engine::Color color, float startingAlpha) {
    KillFadeTweens();
    if (!_fadeImage) return;
    color.a = startingAlpha;
    _fadeImage->gameObject()->SetActive(true);
    _fadeImage->SetColor(color);
}

void ScreenControllerUI::ClearFade() {
    KillFadeTweens();
    if (!_fadeImage) return;
    _fadeImage->SetColor(engine::Color::clear());
    _fadeImage->gameObject()->SetActive(false);
}

float ScreenControllerUI::GetFadeAlpha(engine::Color color) const {
    if (!_fadeImage || !_fadeImage->gameObject()->activeSelf()) return 0;
    engine::Color shown = _fadeImage->color();
    // Compares exactly, without tolerance. A black cover at alpha 0.5 gives 0.5 when asked for
    // black and 0 when asked for white.
    bool sameColor = shown.r == color.r && shown.g == color.g && shown.b == color.b;
    return sameColor ? shown.a : 0;
}

void ScreenControllerUI::Reflect(engine::Reflector<ScreenControllerUI>& r) {
    r.Name("ScreenControllerUI").Field("fadeImage", &ScreenControllerUI::_fadeImage);
}

}  // namespace varnholt
