/*
 * Finds the marker's image and swaps in the fill sprite. No separate flag records the change:
 * isFilled compares the sprite on the image with the fill sprite, so setting another sprite on the
 * image would make the marker count as unfilled again.
 */
#include "game/ui/UIStarScoreBarMarker.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_codecs.h"

namespace varnholt {

void UIStarScoreBarMarker::Awake() {
    _rectTransform = GetComponent<engine::ui::RectTransform>();
    if (!_icon) _icon = gameObject()->GetComponentInChildren<engine::ui::Image>(true);
}

bool UIStarScoreBarMarker::isFilled() const {
    return _icon && _fillSprite && _icon->sprite() == _fillSprite;
}

void UIStarScoreBarMarker::Fill() {
    if (_icon && _fillSprite) _icon->SetSprite(_fillSprite);
}

void UIStarScoreBarMarker::Reflect(engine::Reflector<UIStarScoreBarMarker>& r) {
    r.Name("UIStarScoreBarMarker")
        .Field("icon", &UIStarScoreBarMarker::_icon)
        .Field("fillSprite", &UIStarScoreBarMarker::_fillSprite);
}

}  // namespace varnholt
