// What a run draws into, chosen once at start-up: a window, an offscreen picture (for
// screenshots), or nothing (headless). It renders the world at the end of every frame's late
// step, shows the picture in the window, and turns window events into frame-loop requests.
#pragma once

#include <memory>
#include <string>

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
};

class Display {
public:
    ~Display();
    Display(const Display&) = delete;

    // Never fails: without a display (or a GPU) a windowed run falls back to headless and says
    // so. A screenshot that cannot be rendered offscreen fails in Finish().
    static std::unique_ptr<Display> Create(World& world, const DisplayOptions& options);

    // Real time for a window, simulated otherwise (reproducible pictures and headless runs).
    FrameLoop::Clock clock() const;
    bool headless() const { return !_window && !_offscreen; }
    Renderer& renderer() { return *_renderer; }
    Window* window() { return _window.get(); }

    // Call after the frame loop: writes the screenshot when one was asked for. False (after
    // logging why) when it could not be written.
    bool Finish();

private:
    Display() = default;
    void FrameStart();
    void Draw();

    World* _world = nullptr;
    DisplayOptions _options;
    std::unique_ptr<Window> _window;
    std::unique_ptr<Renderer> _renderer;
    bool _offscreen = false;
    std::string _offscreenError;
    uint64_t _frameStartId = 0, _lateUpdateId = 0;
};

}  // namespace engine
