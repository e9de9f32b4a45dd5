/*
 * Keeps the requested render settings in one process-wide state. Each setter writes first and
 * raises changedEvent last, so listeners, which get no arguments, can read the new values from
 * state().
 */
#include "engine/system/display_settings.h"

#include "engine/core/frame_loop.h"

namespace engine {

DisplaySettingsState& DisplaySettings::state() {
    static DisplaySettingsState s;
    return s;
}

Event<>& DisplaySettings::changedEvent() {
    static Event<> e;
    return e;
}

void DisplaySettings::SetResolution(int width, int height, bool fullScreen) {
    state().renderWidth = width;
    state().renderHeight = height;
    state().fullScreen = fullScreen;
    // Raised once, after all three fields are set, even when nothing differs.
    changedEvent().Invoke();
}

void DisplaySettings::SetVSync(bool enabled) {
    state().vSync = enabled;
    changedEvent().Invoke();
}

void DisplaySettings::SetTargetFrameRate(int framesPerSecond) {
    state().targetFrameRate = framesPerSecond;
    if (FrameLoop* loop = FrameLoop::current()) loop->SetTargetFrameRate(framesPerSecond);
    changedEvent().Invoke();
}

}  // namespace engine
