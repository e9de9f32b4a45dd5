/*
 * Opens a dialogue when the step is activated and reports the step complete from the dialogue's
 * callback. Queueing hands back no screen, so the screen is learned from the controller's
 * activation event and kept for a later deactivation.
 */
#include "game/world/scripting/ScreenWorldDialogueActivator.h"

#include <memory>

#include "engine/assets/reflection.h"
#include "game/app/App.h"
#include "game/screens/ScreenController.h"
#include "game/screens/ScreenTransitionEffectTrigger.h"
#include "game/world/scripting/DialogueScreenQueue.h"

namespace varnholt {

void ScreenWorldDialogueActivator::Reflect(engine::Reflector<ScreenWorldDialogueActivator>& r) {
    r.Name("ScreenWorldDialogueActivator")
        .Base<ScreenWorldProgressionActivator>()
        .Field("dialogueId", &ScreenWorldDialogueActivator::_dialogueId);
}

void ScreenWorldDialogueActivator::Awake() {
    if (ScreenController* screens = App::screen())
        screens->screenActivateStartedEvent.Subscribe(this, [this](ScreenBase* screen) {
            // The event reports screens of other types too; the check keeps them from replacing
            // the dialogue.
            if (screen->screenType() == eScreenType::Dialogue) _dialogueScreen = screen;
        });
}

void ScreenWorldDialogueActivator::OnActivate(ScreenWorldActivatorGroup*) {
    // The callback can outlive this activator, so it holds a Ref and tests it instead of capturing
    // `this`.
    engine::Ref<ScreenWorldDialogueActivator> self(this);
    QueueDialogueScreen(_dialogueId, [self] {
        if (self) self->TriggerComplete();
    });
}

void ScreenWorldDialogueActivator::OnDeactivate(ScreenWorldActivatorGroup*) {
    ScreenBase* screen = _dialogueScreen.get();
    ScreenController* screens = App::screen();
    // A dialogue that is gone, inactive or already closing needs no further deactivation, as when
    // the player finished it first.
    if (!screen || !screens || screen->status() == eScreenStatus::Inactive ||
        screen->transitionStatus() == eScreenTransitionStatus::Deactivating)
        return;
    screens->QueueDeactivation(screen, std::make_shared<ScreenTransitionEffectTrigger>(),
                               std::make_shared<ScreenTransitionEffectTrigger>());
}

}  // namespace varnholt
