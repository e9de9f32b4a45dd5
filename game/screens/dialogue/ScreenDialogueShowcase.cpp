/*
 * Drives an open dialogue screen towards a chosen line without a player. Open queues the dialogue,
 * and UpdateOpened then calls CompleteLine on it, at most once per call, until currentLineIndex()
 * reaches _lineIndex.
 */
#include "game/screens/dialogue/ScreenDialogueShowcase.h"

#include "engine/assets/reflection.h"
#include "game/screens/ScreenController.h"
#include "game/screens/dialogue/ScreenDialogue.h"
#include "game/screens/dialogue/ScreenDialogueUIPortrait.h"
#include "game/world/scripting/DialogueScreenQueue.h"

namespace varnholt {

void ScreenDialogueShowcase::Reflect(engine::Reflector<ScreenDialogueShowcase>& r) {
    r.Name("ScreenDialogueShowcase")
        .Base<ScreenShowcase>()
        .Field("dialogueId", &ScreenDialogueShowcase::_dialogueId)
        .Field("lineIndex", &ScreenDialogueShowcase::_lineIndex);
}

void ScreenDialogueShowcase::Open(ScreenController&) { QueueDialogueScreen(_dialogueId, nullptr); }

void ScreenDialogueShowcase::UpdateOpened(ScreenController& screens) {
    auto* dialogue = dynamic_cast<ScreenDialogue*>(screens.GetCurrentScreen());
    // Covers another screen being current as well as input being off. A target of 0, the default,
    // is met at the first line, so nothing is completed.
    if (!dialogue || !dialogue->isInputEnabled() || dialogue->currentLineIndex() >= _lineIndex)
        return;
    ScreenDialogueUIPortrait* portrait = dialogue->portraitUi();
    if (portrait && portrait->IsTransitioning()) return;
    dialogue->CompleteLine();
}

}  // namespace varnholt
