/*
 * Scales a text banner in and out and keeps its object switched off while it is hidden. Awake sets
 * the hidden state and the wording; Show then runs one tween at a time, kept in a single member.
 */
#include "game/world/hud/ScreenWorldUIRespawning.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/defs/TextDefs.h"

namespace varnholt {

void ScreenWorldUIRespawning::Reflect(engine::Reflector<ScreenWorldUIRespawning>& r) {
    r.Name("ScreenWorldUIRespawning")
        .Field("respawningText", &ScreenWorldUIRespawning::_respawningText)
        .Operation("Show", &ScreenWorldUIRespawning::Show);
}

void ScreenWorldUIRespawning::Awake() {
    engine::ui::Text* text = _respawningText.get();
    if (!text) return;
    text->transform().SetLocalScale(engine::Vector3::zero());
    text->gameObject()->SetActive(false);
    text->SetText(
        TextDefs::GetText(eTextType::General, eTextGeneral::ScreenWorld, "RespawningTitle")
            .value_or(""));
}

void ScreenWorldUIRespawning::Show(bool value) {
    engine::ui::Text* text = _respawningText.get();
    if (!text) return;
    // Stops the earlier tween first, so a quick show after a hide does not leave two tweens
    // pulling the same scale in opposite directions.
    _tween.Kill();
    engine::Transform& t = text->transform();
    if (value) {
        // Switched on at once, though the growth waits out the delay; from hidden, the text is at
        // zero scale until then.
        text->gameObject()->SetActive(true);
        _tween = engine::Scale(t, 1.0f, kScaleDuration)
                     .SetDelay(kShowDelay)
                     .SetEase(engine::Ease::OutBack);
    } else {
        // The callback holds a reference it can test, not a bare pointer, because the text may be
        // destroyed before the tween ends.
        engine::Ref<engine::GameObject> object = text->gameObject();
        _tween = engine::Scale(t, 0.0f, kScaleDuration)
                     .SetEase(engine::Ease::InCubic)
                     .OnComplete([object] {
                         if (engine::GameObject* o = object.get()) o->SetActive(false);
                     });
    }
}

}  // namespace varnholt
