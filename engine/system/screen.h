// The size and density of what the game draws into: the window's drawable area, or the
// offscreen picture. Set by the window or the offscreen renderer; readable by everyone.
#pragma once

namespace engine {

namespace Screen {
int width();
int height();
// Pixels per inch as the platform reports it; 0 when unknown (headless, offscreen).
float dpi();
bool fullScreen();

// For the platform layer (window, offscreen renderer, tests).
void SetSize(int width, int height);
void SetDpi(float dpi);
void SetFullScreenState(bool fullScreen);
}  // namespace Screen

}  // namespace engine
