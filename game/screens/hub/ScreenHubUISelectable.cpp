/*
 * Drives a building's label: what it says, how large it is and where it sits on the canvas. SetUp
 * fills it and leaves it hidden, Show then scales it between zero and its starting scale, and
 * LateUpdate places it again through FollowNow. A press of the button is passed on as
 * buttonPressedEvent.
 */
#include "game/screens/hub/ScreenHubUISelectable.h"

#include <cmath>
#include <string>

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/app/TextFormat.h"
#include "game/defs/TextDefs.h"
#include "game/screens/hub/ScreenHubUISelectableLock.h"
#include "game/ui/ButtonGenericEmpty.h"
#include "game/ui/NotificationBadgeUI.h"

namespace varnholt {

namespace {
std::string TypeName(eWorldPortSelectableType type) {
    // A value without a name gives an empty string, which turns the title id into SelectableTitle.
    for (const auto& n : EnumNames(type))
        if (n.value == type) return std::string(n.name);
    return {};
}
}  // namespace

void ScreenHubUISelectable::Awake() {
    // Read before SetUp snaps the label to zero; Show would otherwise take zero as its full size.
    _startingScale = transform().localScale();
    if (_button) _button->onClick().Subscribe(this, [this] { ButtonPressedHandler(); });
}

void ScreenHubUISelectable::SetUp(eWorldPortSelectableType type, engine::Transform* followTransform,
                                  bool isUnlocked, bool isNotificationBadge,
                                  int reputationDisplayLevel) {
    _followTransform.object = followTransform ? followTransform->gameObject() : nullptr;
    if (_title) {
        std::string id = TextFormat::Format("Selectable{0}Title", {TypeName(type)});
        // When no text is found for the id, the title keeps the text it has.
        if (auto text = TextDefs::GetText(eTextType::Port, "General", id)) _title->SetText(*text);
    }
    if (_lock) _lock->SetUp(reputationDisplayLevel);
    Refresh(isUnlocked, isNotificationBadge);
    // Snapped to hidden, so that the next Show(true) grows the label from nothing.
    Show(false, true);
    FollowNow();
}

void ScreenHubUISelectable::Refresh(bool isUnlocked, bool isNotificationBadge) {
    if (_lock) _lock->Refresh(isUnlocked);
    // A locked building shows no badge even when a notification is asked for.
    if (_notificationBadge) _notificationBadge->SetDisplayed(isUnlocked && isNotificationBadge);
}

void ScreenHubUISelectable::Show(bool value, bool isSnap) {
    // A running transition has to go first, or it would keep writing the scale against the new
    // target.
    KillTransition();
    engine::Vector3 target = value ? _startingScale : engine::Vector3::zero();
    if (isSnap) {
        transform().SetLocalScale(target);
        return;
    }
    // The speed is per axis: a label grows from nothing to full in 1 / kShowSpeed seconds.
    float distance = std::fabs(target.x - transform().localScale().x);
    // The time follows the distance left on x: from 0 to 1 takes 1 / 4 = 0.25 s, while a label
    // turned round at 0.5 needs 0.125 s.
    _transitionTween = engine::Scale(transform(), target, distance / kShowSpeed)
                           .SetEase(value ? engine::Ease::OutBack : engine::Ease::Linear);
}

void ScreenHubUISelectable::KillTransition() {
    _transitionTween.Kill();
    _transitionTween = {};
}

void ScreenHubUISelectable::FollowNow() {
    engine::Camera* camera = engine::Camera::main();
    auto* rect = GetComponent<engine::ui::RectTransform>();
    engine::ui::Canvas* canvas = rect ? rect->canvas() : nullptr;
    if (!camera || !canvas || !_followTransform) return;
    // Projection times view takes a world point to clip space; the viewport starts at 0, 0 and
    // spans the camera's pixels.
    engine::ui::WorldCamera view{camera->projectionMatrix() * camera->worldToCameraMatrix(), 0, 0,
                                 static_cast<float>(camera->pixelWidth()),
                                 static_cast<float>(camera->pixelHeight())};
    engine::Vector2 point;
    // If the point cannot be converted, the label stays where it was last placed.
    if (canvas->WorldToCanvasPoint(view, _followTransform->position(), point))
        rect->SetCanvasPosition(point);
}

void ScreenHubUISelectable::Reflect(engine::Reflector<ScreenHubUISelectable>& r) {
    r.Name("ScreenHubUISelectable")
        .Field("title", &ScreenHubUISelectable::_title)
        .Field("button", &ScreenHubUISelectable::_button)
        .Field("lock", &ScreenHubUISelectable::_lock)
        .Field("notificationBadge", &ScreenHubUISelectable::_notificationBadge)
        .Operation("ButtonPressedHandler", &ScreenHubUISelectable::ButtonPressedHandler);
}

}  // namespace varnholt
