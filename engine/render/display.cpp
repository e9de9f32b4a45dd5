#include "engine/render/display.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"

namespace engine {

std::unique_ptr<Display> Display::Create(World& world, const DisplayOptions& options) {
    std::unique_ptr<Display> display(new Display());
    display->_world = &world;
    display->_options = options;
    if (!options.screenshotPath.empty()) {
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
            display->_renderer = Renderer::CreateForCurrentContext(
                display->_window->drawableWidth(), display->_window->drawableHeight(), &error);
            if (!display->_renderer) display->_window.reset();
        }
        if (!display->_window)
            Log::Info("No display or GPU available (" + error + "): running headless");
    }
    if (!display->_renderer)
        display->_renderer = Renderer::CreateNull(options.width, options.height);
    Display* self = display.get();
    display->_frameStartId = world.frameStartEvent.Subscribe([self] { self->FrameStart(); });
    display->_lateUpdateId = world.lateUpdateEvent.Subscribe([self] { self->Draw(); });
    if (display->_window) {
        Window* w = display->_window.get();
        w->drawableSizeChangedEvent.Subscribe(
            [self](int width, int height) { self->_renderer->SetSize(width, height); });
    }
    return display;
}

Display::~Display() {
    _world->frameStartEvent.Unsubscribe(_frameStartId);
    _world->lateUpdateEvent.Unsubscribe(_lateUpdateId);
    _renderer.reset();
    _window.reset();
}

FrameLoop::Clock Display::clock() const {
    return _window ? FrameLoop::Clock::Real : FrameLoop::Clock::Simulated;
}

void Display::FrameStart() {
    if (!_window) return;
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

bool Display::Finish() {
    if (_options.screenshotPath.empty()) return true;
    if (!_offscreen) {
        Log::Error("Cannot render the screenshot offscreen: " + _offscreenError);
        return false;
    }
    Image image;
    if (!_renderer->Capture(image)) {
        Log::Error("No frame was rendered for the screenshot (run at least one frame)");
        return false;
    }
    if (!image.SavePng(_options.screenshotPath)) {
        Log::Error("Cannot write the screenshot " + _options.screenshotPath);
        return false;
    }
    Log::Info("Screenshot written: " + _options.screenshotPath);
    return true;
}

}  // namespace engine
