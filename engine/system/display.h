// The screen as the platform reports it, and the render settings the game asks for.
//
// The window backend fills in the screen size and density when it opens and applies the
// requested render resolution, vertical sync and frame rate; headless runs keep the defaults
// below (a 1920 x 1080 phone-sized screen at 160 dpi).
#pragma once

namespace engine {

struct DisplayState {
    int screenWidth = 1920;   // pixels
    int screenHeight = 1080;  // pixels
    float dpi = 160;          // 0 when the platform cannot tell
    int renderWidth = 1920;   // what the game renders at
    int renderHeight = 1080;
    bool fullScreen = true;
    bool vSync = true;
    int targetFrameRate = -1;  // -1: the platform's default
};

namespace Display {
DisplayState& state();
// Set by the window backend.
void SetScreen(int width, int height, float dpi);
void SetResolution(int width, int height, bool fullScreen);
void SetVSync(bool enabled);
// Also applied to the running frame loop, when there is one.
void SetTargetFrameRate(int framesPerSecond);
}  // namespace Display

}  // namespace engine
