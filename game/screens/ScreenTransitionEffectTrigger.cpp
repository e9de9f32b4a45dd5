/*
 * Plays the effect of a screen change in one direction, as a task the caller can await. The plain
 * trigger starts the transitions of the screen's own elements together; the fade trigger ignores
 * the screen it is given and animates the controller's full-screen image.
 */
#include "game/screens/ScreenTransitionEffectTrigger.h"

#include <vector>

#include "game/app/App.h"
#include "game/screens/ScreenBase.h"
#include "game/screens/ScreenBaseUI.h"
#include "game/screens/ScreenController.h"
#include "game/screens/ScreenControllerUI.h"
#include "game/screens/ScreenElementTransition.h"

namespace varnholt {

engine::Task<void> ScreenTransitionEffectTrigger::PlayTransitionEffect(
    ScreenBase* screen, eScreenElementTransitionDirection direction) {
    ScreenBaseUI* ui = screen ? screen->ui() : nullptr;
    if (!ui) co_return;
    std::vector<engine::Task<void>> tasks;
    for (ScreenElementTransition* element :
         ui->gameObject()->GetComponentsInChildren<ScreenElementTransition>()) {
        if (!element->enabled() || !element->isAutoControlled()) continue;
        tasks.push_back(direction == eScreenElementTransitionDirection::In
                            ? element->TransitionInAsync()
                            : element->TransitionOutAsync());
    }
    // Awaited as a group, so the elements move side by side and the effect lasts as long as the
    // slowest of them.
    co_await engine::WhenAll(std::move(tasks));
}

engine::Task<void> ScreenTransitionEffectFadeTrigger::PlayTransitionEffect(
    ScreenBase*, eScreenElementTransitionDirection direction) {
    co_await engine::Seconds(0.001);
    ScreenController* controller = App::screen();
    ScreenControllerUI* ui = controller ? controller->ui() : nullptr;
    if (!ui) co_return;
    if (direction == eScreenElementTransitionDirection::Out) {
        // From the cover already shown, in what is left of the time: starting from clear would
        // flash the screen under it back into view.
        float from = ui->GetFadeAlpha(_color);
        // With a cover of 0.4 and a duration of 0.5, the fade runs from 0.4 to 1 in 0.5 * 0.6 =
        // 0.3 seconds.
        co_await ui->FadeTransition(_color, from, 1, _duration * (1 - from));
    } else
        co_await ui->FadeTransition(_color, 1, 0, _duration);
}

}  // namespace varnholt
