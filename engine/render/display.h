// What a run draws into, chosen once at start-up: a window, an offscreen picture (for
// screenshots), or nothing (headless). It renders the world at the end of every frame's late
// step, shows the picture in the window, and turns window events into frame-loop requests.
#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/frame_loop.h"

namespace engine {

class Renderer;
class Window;
class World;

struct DisplayOptions {
    bool headless = false;       // no GPU at all
    std::string screenshotPath;  // render offscreen and write the last frame here
    int width = 1280, height = 720;
    std::string title = "Varnholt";
    bool offscreen = false;  // render offscreen with no picture to write (benchmarks)
};

class Display {
public:
    ~Display();
    Display(const Display&) = delete;

    // Never fails: without a display (or a GPU) a windowed run falls back to headless and says
    // so. A screenshot that cannot be rendered offscreen fails in Finish().
    static std::unique_ptr<Display> Create(World& world, const DisplayOptions& options);
    // The display of the running game, or nullptr (tests that draw without one).
    static Display* current();

    // Simulated for headless runs and screenshots (reproducible), real time otherwise: a
    // windowed run that fell back to headless still paces itself.
    FrameLoop::Clock clock() const;
    bool headless() const { return !_window && !_offscreen; }
    Renderer& renderer() { return *_renderer; }
    Window* window() { return _window.get(); }

    // Size of the picture the world is drawn at, shown scaled to the window (the platform
    // lowers it on large screens). 0 × 0: follow the window's drawable size (the default).
    void SetRenderResolution(int width, int height);

    // Writes the last drawn frame as PNG (for sharing); false when there is none (headless)
    // or the file cannot be written.
    bool CaptureToFile(const std::string& path);

    // Call after the frame loop: writes the screenshot when one was asked for. False (after
    // logging why) when it could not be written.
    bool Finish();

    // The window's raw SDL events (const SDL_Event*) and focus changes (true: gained); never
    // raised without a window.
    Event<const void*> rawEvent;
    Event<bool> focusChangedEvent;

private:
    Display() = default;
    void FrameStart();
    void Draw();

    World* _world = nullptr;
    DisplayOptions _options;
    std::unique_ptr<Window> _window;
    std::unique_ptr<Renderer> _renderer;
    bool _offscreen = false;
    int _fixedWidth = 0, _fixedHeight = 0;
    std::string _offscreenError;
    ScopedSubscription<> _frameStart, _lateUpdate, _settingsChanged;
};

}  // namespace engine
