/*
 * Shows one captain's name and score and slides the row up or down. The score is kept as a number
 * beside its text, since the panel sorts by it, and the user id is what the panel finds the row
 * by. Both ways of moving the row stop the running tween first and leave x as it is.
 */
#include "game/world/hud/ScreenWorldPlunderUIUserCell.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"

namespace varnholt {

void ScreenWorldPlunderUIUserCell::Reflect(engine::Reflector<ScreenWorldPlunderUIUserCell>& r) {
    r.Name("ScreenWorldPlunderUIUserCell")
        .Field("username", &ScreenWorldPlunderUIUserCell::_username)
        .Field("count", &ScreenWorldPlunderUIUserCell::_count);
}

void ScreenWorldPlunderUIUserCell::Awake() {
    // Until this is cached, height and positionY give 0 and the moves do nothing.
    _rectTransform = GetComponent<engine::ui::RectTransform>();
}

float ScreenWorldPlunderUIUserCell::height() const {
    engine::ui::RectTransform* rect = _rectTransform.get();
    return rect ? rect->rect().height : 0;
}

float ScreenWorldPlunderUIUserCell::positionY() const {
    engine::ui::RectTransform* rect = _rectTransform.get();
    return rect ? rect->anchoredPosition().y : 0;
}

void ScreenWorldPlunderUIUserCell::SetUser(const std::string& userId, const std::string& username,
                                           int count) {
    _userId = userId;
    if (engine::ui::Text* text = _username.get()) text->SetText(username);
    SetCount(count);
}

void ScreenWorldPlunderUIUserCell::SetCount(int value) {
    _countValue = value;
    if (engine::ui::Text* text = _count.get()) text->SetText(std::to_string(value));
}

void ScreenWorldPlunderUIUserCell::SetPosition(float positionY) {
    // A tween still running would pull the row away from the place set here.
    StopMove();
    if (engine::ui::RectTransform* rect = _rectTransform.get())
        rect->SetAnchoredPosition({rect->anchoredPosition().x, positionY});
}

void ScreenWorldPlunderUIUserCell::MoveTo(float positionY) {
    StopMove();
    engine::ui::RectTransform* rect = _rectTransform.get();
    if (!rect) return;
    // Speed based, so kMoveSpeed is read as units per second and not as a duration: a slide of 60
    // units takes 0.2 seconds. It starts from the current position, so a row caught in mid-slide
    // carries on without a jump.
    _move = engine::ui::AnchorPosTo(*rect, {rect->anchoredPosition().x, positionY}, kMoveSpeed)
                .SetSpeedBased()
                .SetEase(engine::Ease::Linear);
}

void ScreenWorldPlunderUIUserCell::StopMove() { _move.Kill(); }

}  // namespace varnholt
