#include "game/screens/dialogue/ScreenDialogueShowcase.h"

#include "engine/assets/reflection.h"
#include "game/app/App.h"
#include "game/screens/ScreenController.h"
#include "game/screens/dialogue/ScreenDialogue.h"
#include "game/screens/dialogue/ScreenDialogueUIPortrait.h"
#include "game/world/scripting/DialogueScreenQueue.h"

namespace varnholt {

void ScreenDialogueShowcase::Reflect(engine::Reflector<ScreenDialogueShowcase>& r) {
    r.Name("ScreenDialogueShowcase")
        .Field("dialogueId", &ScreenDialogueShowcase::_dialogueId)
        .Field("overScreenType", &ScreenDialogueShowcase::_overScreenType)
        .Field("lineIndex", &ScreenDialogueShowcase::_lineIndex);
}

void ScreenDialogueShowcase::Update() {
    ScreenController* screens = App::screen();
    ScreenBase* top = screens ? screens->GetCurrentScreen() : nullptr;
    if (_opened && screens) return Advance(*screens);
    if (!top || top->screenType() != _overScreenType || top->status() != eScreenStatus::Active ||
        screens->isBusy())
        return;
    _opened = true;
    QueueDialogueScreen(_dialogueId, nullptr);
}

void ScreenDialogueShowcase::Advance(ScreenController& screens) {
    auto* dialogue = dynamic_cast<ScreenDialogue*>(screens.GetCurrentScreen());
    if (!dialogue || !dialogue->isInputEnabled() || dialogue->currentLineIndex() >= _lineIndex)
        return;
    ScreenDialogueUIPortrait* portrait = dialogue->portraitUi();
    if (portrait && portrait->IsTransitioning()) return;
    dialogue->CompleteLine();
}

}  // namespace varnholt
