/*
 * Places a name label above a point of the 3D world, sets its text and pops it in. Awake looks up
 * the label's parts once, so the label must already sit under its screen by then; the other
 * methods skip a missing part. Nothing here runs per frame, so a moving ship needs
 * SetWorldPosition called again.
 */
#include "game/screens/room/ScreenFindUsersUIUsername.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/screens/ScreenBaseUI.h"

namespace varnholt {

void ScreenFindUsersUIUsername::Awake() {
    _rectTransform = GetComponent<engine::ui::RectTransform>();
    _screenUI = gameObject()->GetComponentInParent<ScreenBaseUI>();
    _username = gameObject()->GetComponentInChildren<engine::ui::Text>();
}

void ScreenFindUsersUIUsername::SetWorldPosition(engine::Vector3 worldPosition) {
    engine::Camera* camera = engine::Camera::main();
    engine::ui::RectTransform* screenRect = _screenUI ? _screenUI->rectTransform() : nullptr;
    engine::ui::Canvas* canvas = screenRect ? screenRect->canvas() : nullptr;
    if (!camera || !canvas || !_rectTransform) return;
    engine::ui::WorldCamera view{camera->projectionMatrix() * camera->worldToCameraMatrix(), 0, 0,
                                 static_cast<float>(camera->pixelWidth()),
                                 static_cast<float>(camera->pixelHeight())};
    engine::Vector2 canvasPoint;
    // A point that cannot be projected leaves the label where it was.
    if (!canvas->WorldToCanvasPoint(view, worldPosition, canvasPoint)) return;
    engine::Vector2 local = screenRect->CanvasToLocal(canvasPoint);
    // Only x comes from the projection; the fixed y keeps the names in one row.
    _rectTransform->SetAnchoredPosition({local.x, kHeight});
}

void ScreenFindUsersUIUsername::SetUsername(const std::string& username) {
    if (_username) _username->SetText(username);
}

void ScreenFindUsersUIUsername::TransitionIn() {
    // An earlier tween still running would fight the new one over the scale.
    _transitionTween.Kill();
    transform().SetLocalScale(engine::Vector3::zero());
    _transitionTween =
        engine::Scale(transform(), 1.0f, kTransitionDuration).SetEase(engine::Ease::OutBack);
}

void ScreenFindUsersUIUsername::Reflect(engine::Reflector<ScreenFindUsersUIUsername>& r) {
    r.Name("ScreenFindUsersUIUsername");
}

}  // namespace varnholt
