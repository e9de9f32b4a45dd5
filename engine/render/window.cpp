/*
 * Opens a resizable SDL window with an OpenGL 3.3 core context and turns SDL's event queue into
 * window state and events. Create looks for a display, loads the GL libraries, starts SDL video
 * and then makes the window and its context; a failure at any of these steps returns null. After
 * that, PumpEvents keeps focus, size and the close request current, and SwapBuffers shows what was
 * drawn.
 */
#include "engine/render/window.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "engine/render/gpu_context.h"
#include "engine/system/screen.h"

#if defined(__SANITIZE_ADDRESS__)
// X11 sessions leave a D-Bus connection buffer behind at exit that is not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

namespace engine {

std::unique_ptr<Window> Window::Create(const std::string& title, int width, int height,
                                       std::string* error) {
    // Appends SDL's own error text, so it suits only failures of SDL calls; the other checks write
    // their messages themselves.
    auto fail = [&](std::string why) -> std::unique_ptr<Window> {
        if (error) *error = why + ": " + SDL_GetError();
        return nullptr;
    };
    // Without a display server SDL would fall back to drivers that show nothing.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // A variable that is set but empty counts as no choice.
    bool chosen = driver && *driver;
    if (!chosen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        if (error) *error = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return nullptr;
    }
    std::string missing;
    if (!LoadGlLibraries(false, &missing)) {
        if (error) *error = missing;
        return nullptr;
    }
    PinGpuDriverLibraries();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("no video device");
    // A display that is named but cannot be reached makes SDL fall back to drivers that show
    // nothing; unless they were asked for, that is no display.
    const char* current = SDL_GetCurrentVideoDriver();
    if (!chosen && current &&
        (std::strcmp(current, "offscreen") == 0 || std::strcmp(current, "dummy") == 0)) {
        // No Window exists yet whose destructor would shut video down, so it is done by hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // With DISPLAY set to ":1" the message reads "no display (cannot reach DISPLAY :1)"; an
        // unset or empty DISPLAY means the Wayland variable was the one that let us get this far.
        const char* display = std::getenv("DISPLAY");
        if (error)
            *error = std::string("no display (") +
                     (display && *display ? "cannot reach DISPLAY " + std::string(display)
                                          : std::string("cannot reach WAYLAND_DISPLAY")) +
                     ")";
        return nullptr;
    }
    // SDL applies these attributes when the window and context are created, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // we draw into our own framebuffer
    std::unique_ptr<Window> window(new Window());
    window->_window = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window->_window) {
        // The destructor quits video only when it has a window, so this path has to do it.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return fail("cannot open a window");
    }
    auto* sdlWindow = static_cast<SDL_Window*>(window->_window);
    window->_context = SDL_GL_CreateContext(sdlWindow);
    // From here on the destructor cleans up: leaving closes the window and quits video, after the
    // error text has been built.
    if (!window->_context) return fail("no OpenGL 3.3 core context");
    SDL_GL_MakeCurrent(sdlWindow, window->_context);
    // The frame loop paces frames itself; vertical sync would fight it.
    SDL_GL_SetSwapInterval(0);
    // When the display's density cannot be found, `_dpi` keeps its initial value. It has to be
    // settled before RefreshSize, which passes it on to Screen.
    float ddpi = 0;
    int display = SDL_GetWindowDisplayIndex(sdlWindow);
    if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0)
        window->_dpi = ddpi;
    window->RefreshSize();
    return window;
}

// Takes things down in reverse order of creation. It also runs on a partly built window when
// Create fails, hence the null checks.
Window::~Window() {
    if (_context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
    if (_window) SDL_DestroyWindow(static_cast<SDL_Window*>(_window));
    if (_window) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Works in pixels, which can outnumber window units on a high-density display: 1280 × 720 at scale
// 2 gives 2560 × 1440. An unchanged size returns early, so the two SDL events that one resize can
// produce raise ours once.
void Window::RefreshSize() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(_window), &w, &h);
    if (w == _drawableWidth && h == _drawableHeight) return;
    _drawableWidth = w;
    _drawableHeight = h;
    Screen::SetDpi(_dpi);
    drawableSizeChangedEvent.Invoke(w, h);
}

void Window::SetFullScreen(bool fullScreen) {
    if (SDL_SetWindowFullscreen(static_cast<SDL_Window*>(_window),
                                fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) {
        // The recorded state changes only if SDL accepted the switch, so a refused request leaves
        // the F11 toggle in step with the real window.
        _fullScreen = fullScreen;
        Screen::SetFullScreenState(fullScreen);
    }
    RefreshSize();
}

// Drains the whole queue even after a close request, then returns false. The request is never
// cleared here, so later calls return false too.
bool Window::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Listeners see each event before it is handled here. The pointer is to a local that the
        // next poll overwrites, so they must copy what they keep.
        rawEvent.Invoke(&event);
        switch (event.type) {
            case SDL_QUIT: _closeRequested = true; break;
            case SDL_KEYDOWN:
                // Key repeats are skipped; otherwise holding F11 would keep switching back and
                // forth.
                if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat)
                    SetFullScreen(!_fullScreen);
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        // Raised only on a real change, so repeated focus messages from SDL do not
                        // reach listeners twice.
                        if (!_hasFocus) {
                            _hasFocus = true;
                            focusChangedEvent.Invoke(true);
                        }
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        if (_hasFocus) {
                            _hasFocus = false;
                            focusChangedEvent.Invoke(false);
                        }
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_RESIZED: RefreshSize(); break;
                    case SDL_WINDOWEVENT_CLOSE: _closeRequested = true; break;
                    default: break;
                }
                break;
            default: break;
        }
    }
    return !_closeRequested;
}

void Window::SwapBuffers() { SDL_GL_SwapWindow(static_cast<SDL_Window*>(_window)); }

}  // namespace engine
