/*
 * Passes amounts on to the number text, which alone holds the value; without one, the amount reads
 * as 0 and changes are dropped.
 */
#include "game/ui/CurrencyUI.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "game/ui/NumberTextUI.h"

namespace varnholt {

void CurrencyUI::Awake() {
    // A text named in the file is kept; the children are searched only when there is none.
    if (!_text) _text = gameObject()->GetComponentInChildren<NumberTextUI>(true);
}

int CurrencyUI::amount() const { return _text ? _text->value() : 0; }

void CurrencyUI::SetAmount(int amount) {
    if (_text) _text->Set(amount);
}

void CurrencyUI::TweenAmount(int amount) {
    if (_text) _text->Tween(amount, _kTweenSpeed);
}

void CurrencyUI::Reflect(engine::Reflector<CurrencyUI>& r) {
    r.Name("CurrencyUI")
        .Field("text", &CurrencyUI::_text)
        .Operation("SetAmount", &CurrencyUI::SetAmount);
}

}  // namespace varnholt
