/*
 * Gives the screen's root its rect and canvas group, and builds the dimming overlay only when it
 * is first asked for. Creating the overlay starts a fade in and returns at once, while removing it
 * is a task that fades out, destroys the object and clears the reference. ScreenBase uses that
 * task in its out effects and switches the canvas group through SetInteractable.
 */
#include "game/screens/ScreenBaseUI.h"

#include "engine/assets/reflection.h"
#include "engine/core/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "game/screens/ColorOverlayUI.h"

namespace varnholt {

void ScreenBaseUI::Awake() {
    auto* rect = GetComponent<engine::ui::RectTransform>();
    if (!rect) rect = gameObject()->AddComponent<engine::ui::RectTransform>();
    _rectTransform = rect;
    auto* group = GetComponent<engine::ui::CanvasGroup>();
    if (!group) group = gameObject()->AddComponent<engine::ui::CanvasGroup>();
    _canvasGroup = group;
    group->SetInteractable(false);
    // Unset transforms fall back to this object, so background and foreground may be the same one.
    if (!_backgroundTrans) _backgroundTrans.object = gameObject();
    if (!_foregroundTrans) _foregroundTrans.object = gameObject();
}

void ScreenBaseUI::SetTransforms(engine::Transform* background, engine::Transform* foreground) {
    _backgroundTrans.object = background ? background->gameObject() : nullptr;
    _foregroundTrans.object = foreground ? foreground->gameObject() : nullptr;
}

void ScreenBaseUI::CreateBackgroundColorOverlay(engine::Color color, float alpha) {
    // A negative alpha keeps the colour's own opacity. A second call recolours the existing
    // overlay and fades it in from zero again.
    if (alpha >= 0) color.a = alpha;
    if (!_backgroundColorOverlay) {
        engine::Transform* parent = _backgroundTrans ? _backgroundTrans.get() : &transform();
        engine::GameObject* go = gameObject()->world().CreateGameObject("FadeOverlay", parent);
        go->AddComponent<engine::ui::RectTransform>();
        // First child: drawn, and hit, beneath the content even when both share one parent.
        go->transform().SetAsFirstSibling();
        _backgroundColorOverlay = go->AddComponent<ColorOverlayUI>();
    }
    _backgroundColorOverlay->SetColor(color);
    StartRoutine(FadeInOverlay(color.a));
}

engine::Task<void> ScreenBaseUI::FadeInOverlay(float alpha) {
    engine::Ref<ColorOverlayUI> overlay = _backgroundColorOverlay;
    if (!overlay) co_return;
    co_await overlay->AlphaTransition(0, alpha, _kBackgroundFadeSpeed);
}

engine::Task<void> ScreenBaseUI::RemoveBackgroundColorOverlay() {
    engine::Ref<ColorOverlayUI> overlay = _backgroundColorOverlay;
    if (!overlay) co_return;
    // Starts from the opacity reached so far, so a fade in cut short does not jump. From 0.3 at
    // speed 2 it takes 0.15 seconds.
    co_await overlay->AlphaTransition(overlay->alpha(), 0, _kBackgroundFadeSpeed);
    // Checked again because the overlay may have been destroyed during the fade.
    if (overlay) engine::Destroy(overlay->gameObject());
    // An overlay created in the meantime is kept, as the field then names another object.
    if (_backgroundColorOverlay == overlay.get()) _backgroundColorOverlay.reset();
}

// Has no effect until Awake has set the group; IsInteractable reads false until then.
void ScreenBaseUI::SetInteractable(bool value) {
    if (_canvasGroup) _canvasGroup->SetInteractable(value);
}

bool ScreenBaseUI::IsInteractable() const { return _canvasGroup && _canvasGroup->interactable(); }

void ScreenBaseUI::Reflect(engine::Reflector<ScreenBaseUI>& r) {
    r.Name("ScreenBaseUI")
        .Field("backgroundTrans", &ScreenBaseUI::_backgroundTrans)
        .Field("foregroundTrans", &ScreenBaseUI::_foregroundTrans);
}

}  // namespace varnholt
