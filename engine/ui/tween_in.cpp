/*
 * Plays an object's opening animation: for a starting value that was authored, it takes the
 * current value as the goal, jumps to the start and tweens back, with ease, delay and clock choice
 * shared by the tweens. They run side by side, not in sequence.
 */
#include "engine/ui/tween_in.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_tweens.h"

namespace engine::ui {

void TweenIn::Start() {
    auto shape = [this](Tween t) {
        t.SetEase(_ease.set ? _ease.value : kDefaultEase).SetDelay(_delay);
        if (_realTime) t.SetRealTime();
    };
    if (_fromScale.set) {
        // Read the goal before overwriting it, or the tween would run from the start to the start.
        Vector3 end = transform().localScale();
        // Applied at once, so the starting scale also shows during the delay.
        transform().SetLocalScale(_fromScale.value);
        shape(Scale(transform(), end, _duration));
    }
    if (_fromFillAmount.set) {
        if (Image* image = GetComponent<Image>()) {
            float end = image->fillAmount();
            image->SetFillAmount(_fromFillAmount.value);
            shape(FillTo(*image, end, _duration));
        }
    }
    // A group wins over a graphic: with both present, only the group fades.
    if (_fromAlpha.set) {
        if (CanvasGroup* group = GetComponent<CanvasGroup>()) {
            float end = group->alpha();
            group->SetAlpha(_fromAlpha.value);
            shape(FadeTo(*group, end, _duration));
        } else if (Graphic* graphic = GetComponent<Graphic>()) {
            float end = graphic->alpha();
            graphic->SetAlpha(_fromAlpha.value);
            shape(FadeTo(*graphic, end, _duration));
        }
    }
}

}  // namespace engine::ui
