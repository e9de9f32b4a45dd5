/*
 * Writes a whole number through a format into a text. Set is the one path that changes the value,
 * and a running count ticks through it too, so a new count can start where the last one stopped.
 */
#include "game/ui/NumberTextUI.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/app/TextFormat.h"

namespace varnholt {

void NumberTextUI::Awake() {
    if (!_text) _text = gameObject()->GetComponentInChildren<engine::ui::Text>(true);
}

void NumberTextUI::Set(int amount) {
    // Stored even when there is no text to write to.
    _value = amount;
    if (_text) _text->SetText(TextFormat::Format(_textWrapper, {amount}));
}

void NumberTextUI::Tween(int amount, float duration) {
    // Two counts running at once would both write the value.
    _tween.Kill();
    // The start is read when the count first ticks: whatever was shown by then.
    _tween = engine::To([this] { return _value; }, [this](int v) { Set(v); }, amount, duration)
                 .SetLink(this);
}

void NumberTextUI::KillTween() {
    _tween.Kill();
    _tween = {};
}

void NumberTextUI::Reflect(engine::Reflector<NumberTextUI>& r) {
    r.Name("NumberTextUI")
        .Field("text", &NumberTextUI::_text)
        .Field("textWrapper", &NumberTextUI::_textWrapper)
        .Operation("Set", &NumberTextUI::Set);
}

}  // namespace varnholt
