// The game's window (SDL2) with an OpenGL 3.3 core context: resizable, high-density aware,
// F11 toggles full screen. PumpEvents() hands every raw event to `rawEvent` (for input and the
// overlay), reports focus changes and asks to quit when the window is closed.
#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"

namespace engine {

class Window {
public:
    ~Window();
    Window(const Window&) = delete;

    // nullptr (and the reason) when no display or no OpenGL 3.3 core is available.
    static std::unique_ptr<Window> Create(const std::string& title, int width, int height,
                                          std::string* error = nullptr);

    // Handles every pending event; false once the window was asked to close.
    bool PumpEvents();
    void SwapBuffers();
    void SetFullScreen(bool fullScreen);
    bool fullScreen() const { return _fullScreen; }
    bool hasFocus() const { return _hasFocus; }
    bool closeRequested() const { return _closeRequested; }
    // Drawable size in pixels (larger than the window's size on high-density screens).
    int drawableWidth() const { return _drawableWidth; }
    int drawableHeight() const { return _drawableHeight; }
    float dpi() const { return _dpi; }
    // The SDL_Window*, for engine modules that attach to it (input).
    void* sdlWindow() const { return _window; }

    // The SDL_Event being handled, as an opaque pointer (engine modules cast it back).
    Event<const void*> rawEvent;
    Event<bool> focusChangedEvent;             // true: gained
    Event<int, int> drawableSizeChangedEvent;  // pixels

private:
    Window() = default;
    void RefreshSize();

    void* _window = nullptr;   // SDL_Window*
    void* _context = nullptr;  // SDL_GLContext
    int _drawableWidth = 0, _drawableHeight = 0;
    float _dpi = 0;
    bool _fullScreen = false;
    bool _hasFocus = true;
    bool _closeRequested = false;
};

}  // namespace engine
