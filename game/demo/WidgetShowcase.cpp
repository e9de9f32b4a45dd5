/*
 * Starts a one-time animation on each widget the scene has linked. The references are filled
 * through Reflect, and Start checks them one by one, so a scene may leave some out and the rest
 * still move.
 */
#include "game/demo/WidgetShowcase.h"

#include "engine/assets/reflection.h"
#include "engine/ui/canvas.h"
#include "game/ui/ButtonGenericImage.h"
#include "game/ui/CurrencyUI.h"
#include "game/ui/FillBarWithNumberUI.h"
#include "game/ui/FillBarWithTextUI.h"
#include "game/ui/IconSpewUI.h"

namespace varnholt {

void WidgetShowcase::Start() {
    // The spew starts from a laid-out point.
    engine::ui::Canvas::ForceUpdateCanvases();
    if (_inactiveButton) _inactiveButton->SetActive(false);
    if (_currency) {
        // In each pair the plain setter comes first to fix the starting value; the tween then runs
        // from there, here from 1200 to 1450.
        _currency->SetAmount(1200);
        _currency->TweenAmount(1450);
    }
    if (_numberBar) {
        _numberBar->SetFill(0, 100);
        _numberBar->TweenFill(64, 100, 1.0f);
    }
    if (_textBar) {
        _textBar->SetFill(0, 500);
        _textBar->TweenFill(320, 1.0f);
    }
    // Needs both the spew and its origin, whose position is read once, here.
    if (_iconSpew && _spewOrigin) _iconSpew->Spew(8, _spewOrigin->position(), 1.0f);
}

void WidgetShowcase::Reflect(engine::Reflector<WidgetShowcase>& r) {
    r.Name("WidgetShowcase")
        .Field("inactiveButton", &WidgetShowcase::_inactiveButton)
        .Field("currency", &WidgetShowcase::_currency)
        .Field("numberBar", &WidgetShowcase::_numberBar)
        .Field("textBar", &WidgetShowcase::_textBar)
        .Field("iconSpew", &WidgetShowcase::_iconSpew)
        .Field("spewOrigin", &WidgetShowcase::_spewOrigin);
}

}  // namespace varnholt
