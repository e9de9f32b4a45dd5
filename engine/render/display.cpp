/*
 * Settles at start-up where the world is drawn, then works from two world events: the start of a
 * frame pumps the window's events, and the late update renders and, with a window, presents.
 * Whichever way creation goes, a renderer exists afterwards, a null one if need be, so later code
 * calls it without checking. Window events pass through the display to the overlay and to outside
 * listeners. Finish belongs after the last frame, because it saves the picture that is then in the
 * renderer.
 */
#include "engine/render/display.h"

#include <SDL.h>
#include <imgui.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/system/display_settings.h"

namespace engine {

namespace {
Display* g_current = nullptr;

// Mouse, wheel and text for the overlay, in picture pixels.
void FeedOverlay(Renderer& renderer, const SDL_Event& e) {
    // ImGui calls act on the current context, so the renderer's own must be selected before its
    // input state is touched.
    auto* context = static_cast<ImGuiContext*>(renderer.overlayContext());
    if (!context) return;
    ImGui::SetCurrentContext(context);
    ImGuiIO& io = ImGui::GetIO();
    int windowWidth = 0, windowHeight = 0;
    // SDL's mouse, wheel and text events keep their window id in the same place as window events
    // do, so one read serves all the cases below.
    SDL_Window* sdlWindow = SDL_GetWindowFromID(e.window.windowID);
    if (sdlWindow) SDL_GetWindowSize(sdlWindow, &windowWidth, &windowHeight);
    // Mouse positions arrive in window units while the overlay is laid out in picture pixels. A
    // picture 1920 wide in a window 960 wide gives sx = 2, so x = 100 becomes 200. Without a
    // window size the scale stays 1.
    float sx = windowWidth > 0 ? static_cast<float>(renderer.width()) / windowWidth : 1;
    float sy = windowHeight > 0 ? static_cast<float>(renderer.height()) / windowHeight : 1;
    switch (e.type) {
        case SDL_MOUSEMOTION: io.MousePos = ImVec2(e.motion.x * sx, e.motion.y * sy); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // ImGui numbers the buttons left 0, right 1, middle 2; other buttons map to -1 and are
            // ignored.
            int button = e.button.button == SDL_BUTTON_LEFT     ? 0
                         : e.button.button == SDL_BUTTON_RIGHT  ? 1
                         : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                : -1;
            if (button >= 0) io.MouseDown[button] = e.type == SDL_MOUSEBUTTONDOWN;
            break;
        }
        // Added up, because several wheel events can arrive within one frame.
        case SDL_MOUSEWHEEL: io.MouseWheel += static_cast<float>(e.wheel.y); break;
        case SDL_TEXTINPUT: io.AddInputCharactersUTF8(e.text.text); break;
        default: break;
    }
}
}  // namespace

std::unique_ptr<Display> Display::Create(World& world, const DisplayOptions& options) {
    std::unique_ptr<Display> display(new Display());
    g_current = display.get();
    display->_world = &world;
    display->_options = options;
    // A screenshot or offscreen request takes precedence over headless. A failure is only
    // remembered here; the run goes on with the null renderer.
    if (!options.screenshotPath.empty() || options.offscreen) {
        std::string error;
        display->_renderer = Renderer::CreateOffscreen(options.width, options.height, &error);
        if (display->_renderer) {
            display->_offscreen = true;
        } else {
            display->_offscreenError = error;
        }
    } else if (!options.headless) {
        std::string error;
        display->_window = Window::Create(options.title, options.width, options.height, &error);
        if (display->_window) {
            // The window comes first because the renderer is built on the context that is then
            // current. If the renderer fails, the window is dropped too, so headless() reports the
            // fallback and error holds the reason.
            display->_renderer = Renderer::CreateForCurrentContext(
                display->_window->drawableWidth(), display->_window->drawableHeight(), &error);
            if (!display->_renderer) display->_window.reset();
        }
        if (!display->_window) Log::Info("Running headless: " + error);
    }
    if (!display->_renderer)
        display->_renderer = Renderer::CreateNull(options.width, options.height);
    // The callbacks keep a raw pointer. Returning the unique_ptr moves only the ownership, so the
    // address stays valid for the display's whole life.
    Display* self = display.get();
    display->_frameStart = {world.frameStartEvent, [self] { self->FrameStart(); }};
    display->_lateUpdate = {world.lateUpdateEvent, [self] { self->Draw(); }};
    if (display->_window) {
        Window* w = display->_window.get();
        w->drawableSizeChangedEvent.Subscribe([self](int width, int height) {
            // With a fixed render resolution, resizing the window changes only how the picture is
            // shown, not its size.
            if (self->_fixedWidth <= 0) self->_renderer->SetSize(width, height);
        });
        w->rawEvent.Subscribe([self](const void* event) {
            FeedOverlay(*self->_renderer, *static_cast<const SDL_Event*>(event));
            self->rawEvent.Invoke(event);
        });
        w->focusChangedEvent.Subscribe(
            [self](bool gained) { self->focusChangedEvent.Invoke(gained); });
        // The platform's render resolution applies to the window (a screenshot keeps --size).
        auto apply = [self] {
            const DisplaySettingsState& s = DisplaySettings::state();
            self->SetRenderResolution(s.renderWidth, s.renderHeight);
        };
        // Subscribing covers later changes; the direct call below picks up settings made before
        // this display existed.
        display->_settingsChanged = {DisplaySettings::changedEvent(), apply};
        apply();
    }
    return display;
}

Display* Display::current() { return g_current; }

Display::~Display() {
    // A newer display may have taken over as current, and destroying this one must not clear that.
    if (g_current == this) g_current = nullptr;
    // The renderer goes before the window, whose graphics context it was created on.
    _renderer.reset();
    _window.reset();
}

FrameLoop::Clock Display::clock() const {
    bool simulated = _options.headless || _options.offscreen || !_options.screenshotPath.empty();
    return simulated ? FrameLoop::Clock::Simulated : FrameLoop::Clock::Real;
}

void Display::SetRenderResolution(int width, int height) {
    // Both sizes must be positive to count: 1920 × 0 is stored as 0 × 0 and means following the
    // window. Without a window, that leaves the renderer's size unchanged.
    _fixedWidth = width > 0 && height > 0 ? width : 0;
    _fixedHeight = _fixedWidth > 0 ? height : 0;
    if (_fixedWidth > 0)
        _renderer->SetSize(_fixedWidth, _fixedHeight);
    else if (_window)
        _renderer->SetSize(_window->drawableWidth(), _window->drawableHeight());
}

void Display::FrameStart() {
    if (!_window) return;
    // A false result is turned into a quit request with exit code 0; without a running frame loop
    // it has no effect.
    if (!_window->PumpEvents()) {
        if (FrameLoop* loop = FrameLoop::current()) loop->RequestQuit(0);
    }
}

void Display::Draw() {
    if (_renderer->isNull()) {
        _renderer->Render(*_world);
        return;
    }
    _renderer->Render(*_world);
    if (_window) {
        _renderer->Present(_window->drawableWidth(), _window->drawableHeight());
        _window->SwapBuffers();
    }
}

bool Display::CaptureToFile(const std::string& path) {
    Image image;
    // The file is not touched when there is no frame to capture.
    return _renderer->Capture(image) && image.SavePng(path);
}

bool Display::Finish() {
    // Without a screenshot path there is nothing to write, so this counts as success.
    if (_options.screenshotPath.empty()) return true;
    // Reports the failure kept since Create, when the run carried on without an offscreen picture.
    if (!_offscreen) {
        Log::Error("Cannot render the screenshot offscreen: " + _offscreenError);
        return false;
    }
    Image image;
    if (!_renderer->Capture(image)) {
        Log::Error("No frame was rendered for the screenshot (run at least one frame)");
        return false;
    }
    std::string error;
    if (!image.SavePng(_options.screenshotPath, &error)) {
        Log::Error("Cannot write the screenshot " + _options.screenshotPath + ": " + error);
        return false;
    }
    Log::Info("Screenshot written: " + _options.screenshotPath);
    return true;
}

}  // namespace engine
