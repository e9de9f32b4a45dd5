/*
 * Keeps one process-wide record of screen and render settings, which the setters overwrite. Only
 * the frame rate is also passed on, to the running FrameLoop.
 */
#include "engine/system/display.h"

#include "engine/core/frame_loop.h"

namespace engine {

DisplayState& Display::state() {
    static DisplayState s;
    return s;
}

void Display::SetScreen(int width, int height, float dpi) {
    state().screenWidth = width;
    state().screenHeight = height;
    state().dpi = dpi;
}

void Display::SetResolution(int width, int height, bool fullScreen) {
    state().renderWidth = width;
    state().renderHeight = height;
    state().fullScreen = fullScreen;
}

void Display::SetVSync(bool enabled) { state().vSync = enabled; }

void Display::SetTargetFrameRate(int framesPerSecond) {
    state().targetFrameRate = framesPerSecond;
    // With no loop running, the rate is just kept in the state.
    if (FrameLoop* loop = FrameLoop::current()) loop->SetTargetFrameRate(framesPerSecond);
}

}  // namespace engine
