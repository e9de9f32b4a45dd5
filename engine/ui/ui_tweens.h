// Tween shortcuts for user-interface values; each is linked to (and targeted at) its component.
#pragma once

#include "engine/tween/tween.h"

namespace engine::ui {

class Graphic;
class Image;
class RectTransform;
class CanvasGroup;

Tween FadeTo(Graphic& graphic, float alpha, float duration);
Tween ColorTo(Graphic& graphic, Color color, float duration);
Tween FillTo(Image& image, float fillAmount, float duration);
Tween AnchorPosTo(RectTransform& rect, Vector2 position, float duration);
// Hops from the anchored position to `end` in `numJumps` arcs of height `jumpPower`.
Tween AnchorPosJump(RectTransform& rect, Vector2 end, float jumpPower, int numJumps,
                    float duration);
Tween SizeTo(RectTransform& rect, Vector2 sizeDelta, float duration);
Tween FadeTo(CanvasGroup& group, float alpha, float duration);

}  // namespace engine::ui
