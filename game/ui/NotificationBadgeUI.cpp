/*
 * Ties a pulse to the active state of the badge's object. SetDisplayed only switches the object on
 * or off; the enable and disable callbacks then start and stop the tween.
 */
#include "game/ui/NotificationBadgeUI.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"

namespace varnholt {

bool NotificationBadgeUI::isDisplayed() const { return gameObject()->activeSelf(); }

void NotificationBadgeUI::SetDisplayed(bool value) { gameObject()->SetActive(value); }

void NotificationBadgeUI::OnEnable() {
    _tween.Kill();
    transform().SetLocalScale(engine::Vector3::one() * kPulseFromScale);
    // One leg takes 0.75 seconds, so a swing from 0.8 to 1.2 and back takes 1.5.
    _tween = engine::Scale(transform(), kPulseToScale, kPulseDuration)
                 .SetLoops(-1, engine::LoopType::Yoyo);
}

void NotificationBadgeUI::OnDisable() {
    _tween.Kill();
    _tween = {};
    transform().SetLocalScale(engine::Vector3::one());
}

void NotificationBadgeUI::Reflect(engine::Reflector<NotificationBadgeUI>& r) {
    r.Name("NotificationBadgeUI").Operation("SetDisplayed", &NotificationBadgeUI::SetDisplayed);
}

}  // namespace varnholt
