// What the dialogue screen is opened with: the dialogue to play and who to tell when it ends
// (called just before the screen deactivates).
#pragma once

#include <functional>
#include <string>

#include "game/defs/DialogueDefs.h"
#include "game/screens/ScreenTypes.h"

namespace varnholt {

class ScreenDialogueInitialiseData : public IScreenInitialiseData {
public:
    ScreenDialogueInitialiseData(const std::string& dialogueId, std::function<void()> onComplete)
        : dialogueInfo(DialogueDefs::GetDialogueInfo(dialogueId)),
          onComplete(std::move(onComplete)) {}

    const DialogueInfo* dialogueInfo = nullptr;
    std::function<void()> onComplete;
};

}  // namespace varnholt
