// The render settings the game asks the platform for: the resolution the world is drawn at,
// vertical sync and the frame rate. The screen itself (size, density) is engine/system/screen.h.
// The display backend applies changes as they come (changedEvent); headless runs only keep them.
#pragma once

#include "engine/core/event.h"

namespace engine {

struct DisplaySettingsState {
    int renderWidth = 0;  // 0 × 0: draw at the window's own size
    int renderHeight = 0;
    bool fullScreen = false;  // asked for; on the desktop the player decides (F11)
    bool vSync = true;
    int targetFrameRate = -1;  // -1: the platform's default
};

namespace DisplaySettings {
DisplaySettingsState& state();
void SetResolution(int width, int height, bool fullScreen);
void SetVSync(bool enabled);
// Also applied to the running frame loop, when there is one.
void SetTargetFrameRate(int framesPerSecond);
// Raised after every change.
Event<>& changedEvent();
}  // namespace DisplaySettings

}  // namespace engine
