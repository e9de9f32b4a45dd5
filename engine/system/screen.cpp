/*
 * Keeps one process-wide record of the drawing surface's size, density and full-screen flag; the
 * setters clamp, so width and height stay at least 1 and the density never negative.
 */
#include "engine/system/screen.h"

#include <algorithm>

namespace engine::Screen {

namespace {
int g_width = 1280, g_height = 720;
float g_dpi = 0;
bool g_fullScreen = false;
}  // namespace

int width() { return g_width; }
int height() { return g_height; }
float dpi() { return g_dpi; }
bool fullScreen() { return g_fullScreen; }
void SetSize(int w, int h) {
    g_width = std::max(1, w);
    g_height = std::max(1, h);
}
void SetDpi(float value) { g_dpi = std::max(0.0f, value); }
void SetFullScreenState(bool on) { g_fullScreen = on; }

}  // namespace engine::Screen
