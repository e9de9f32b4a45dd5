// How the script opens a dialogue over the battle: the dialogue screen with plain effects,
// caching the world under it (which pauses the world until the dialogue closes).
#pragma once

#include <functional>
#include <string>

namespace varnholt {

void QueueDialogueScreen(const std::string& dialogueId, std::function<void()> onComplete);

}  // namespace varnholt
