/*
 * Polls the screen controller each frame until the awaited screen is on top, active and idle, then
 * calls Open once and leaves later frames to UpdateOpened.
 */
#include "game/screens/ScreenShowcase.h"

#include "engine/assets/reflection.h"
#include "game/app/App.h"
#include "game/screens/ScreenController.h"

namespace varnholt {

void ScreenShowcase::Reflect(engine::Reflector<ScreenShowcase>& r) {
    r.Name("ScreenShowcase").Field("overScreenType", &ScreenShowcase::_overScreenType);
}

void ScreenShowcase::Update() {
    ScreenController* screens = App::screen();
    if (!screens) return;
    if (_opened) return UpdateOpened(*screens);
    ScreenBase* top = screens->GetCurrentScreen();
    if (!top || top->screenType() != _overScreenType || top->status() != eScreenStatus::Active ||
        screens->isBusy())
        return;
    // Set before Open, so the next Update goes to UpdateOpened.
    _opened = true;
    Open(*screens);
}

}  // namespace varnholt
