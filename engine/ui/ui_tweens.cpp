/*
 * Builds tweens over one property of a UI component, from a getter and a setter that hold a plain
 * pointer to it. That pointer doesn't own the component, so SetLink ties the tween to it, and
 * SetTarget names the same component as target. The Tween is returned so that callers can chain an
 * ease or a delay onto it, as TweenIn does.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

Tween FadeTo(Graphic& g, float alpha, float duration) {
    // The lambdas outlive this call, so they capture a copy of the pointer.
    Graphic* p = &g;
    return To([p] { return p->alpha(); }, [p](float a) { p->SetAlpha(a); }, alpha, duration)
        .SetLink(p)
        .SetTarget(p);
}
Tween ColorTo(Graphic& g, Color color, float duration) {
    Graphic* p = &g;
    return To([p] { return p->color(); }, [p](Color c) { p->SetColor(c); }, color, duration)
        .SetLink(p)
        .SetTarget(p);
}
Tween FillTo(Image& image, float fillAmount, float duration) {
    Image* p = &image;
    return To([p] { return p->fillAmount(); }, [p](float f) { p->SetFillAmount(f); }, fillAmount,
              duration)
        .SetLink(p)
        .SetTarget(p);
}
Tween AnchorPosTo(RectTransform& rect, Vector2 position, float duration) {
    RectTransform* p = &rect;
    return To([p] { return p->anchoredPosition(); }, [p](Vector2 v) { p->SetAnchoredPosition(v); },
              position, duration)
        .SetLink(p)
        .SetTarget(p);
}
Tween AnchorPosJump(RectTransform& rect, Vector2 end, float jumpPower, int numJumps,
                    float duration) {
    RectTransform* p = &rect;
    // Jump works on Vector3, so the position is widened for the getter and the goal.
    return Jump([p] { return Vector3(p->anchoredPosition()); },
                [p](Vector3 v) {
                    // Only x and y go back; z has no place in an anchored position.
                    p->SetAnchoredPosition({v.x, v.y});
                },
                Vector3(end), jumpPower, numJumps, duration)
        .SetLink(p)
        .SetTarget(p);
}
Tween SizeTo(RectTransform& rect, Vector2 sizeDelta, float duration) {
    RectTransform* p = &rect;
    return To([p] { return p->sizeDelta(); }, [p](Vector2 v) { p->SetSizeDelta(v); }, sizeDelta,
              duration)
        .SetLink(p)
        .SetTarget(p);
}
// Same name as the graphic's fade; the argument's type picks which alpha is driven.
Tween FadeTo(CanvasGroup& group, float alpha, float duration) {
    CanvasGroup* p = &group;
    return To([p] { return p->alpha(); }, [p](float a) { p->SetAlpha(a); }, alpha, duration)
        .SetLink(p)
        .SetTarget(p);
}

}  // namespace engine::ui
