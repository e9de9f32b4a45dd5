/*
 * Packs the dialogue's id and its completion callback into the screen's initialise data and queues
 * the screen; nothing here calls `onComplete` itself.
 */
#include "game/world/scripting/DialogueScreenQueue.h"

#include <memory>

#include "game/app/App.h"
#include "game/screens/ScreenController.h"
#include "game/screens/ScreenTransitionEffectTrigger.h"
#include "game/screens/dialogue/ScreenDialogueInitialiseData.h"

namespace varnholt {

void QueueDialogueScreen(const std::string& dialogueId, std::function<void()> onComplete) {
    ScreenController* screens = App::screen();
    // Without a screen controller nothing is queued, and `onComplete` is dropped without being
    // called.
    if (!screens) return;
    screens->QueueActivation(
        eScreenType::Dialogue, {},
        std::make_shared<ScreenDialogueInitialiseData>(dialogueId, std::move(onComplete)),
        std::make_shared<ScreenTransitionEffectTrigger>(),
        std::make_shared<ScreenTransitionEffectTrigger>(),
        eScreenActivationTransitionType::CacheCurrent);
}

}  // namespace varnholt
