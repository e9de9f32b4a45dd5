#include "game/screens/dialogue/ScreenDialogueShowcase.h"

#include "engine/assets/reflection.h"
#include "game/app/App.h"
#include "game/screens/ScreenController.h"
#include "game/world/scripting/DialogueScreenQueue.h"

namespace varnholt {

void ScreenDialogueShowcase::Reflect(engine::Reflector<ScreenDialogueShowcase>& r) {
    r.Name("ScreenDialogueShowcase")
        .Field("dialogueId", &ScreenDialogueShowcase::_dialogueId)
        .Field("overScreenType", &ScreenDialogueShowcase::_overScreenType);
}

void ScreenDialogueShowcase::Update() {
    ScreenController* screens = App::screen();
    ScreenBase* top = screens ? screens->GetCurrentScreen() : nullptr;
    if (_opened || !top || top->screenType() != _overScreenType ||
        top->status() != eScreenStatus::Active || screens->isBusy())
        return;
    _opened = true;
    QueueDialogueScreen(_dialogueId, nullptr);
}

}  // namespace varnholt
