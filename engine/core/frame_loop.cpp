/*
 * Paces and counts frames around World::Step. Run repeats RunFrame until it returns false; a quit
 * asked for during a step lets that step finish, then ends the loop. The loop built last is the
 * one current() returns.
 */
#include "engine/core/frame_loop.h"

#include <chrono>
#include <thread>

#include "engine/core/world.h"

namespace engine {

namespace {
FrameLoop* g_loop = nullptr;

double NowSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

FrameLoop::FrameLoop(World& world, Clock clock) : _world(world), _clock(clock) { g_loop = this; }

FrameLoop::~FrameLoop() {
    // An older loop going away must not clear a newer one's registration.
    if (g_loop == this) g_loop = nullptr;
}

FrameLoop* FrameLoop::current() { return g_loop; }

void FrameLoop::SetTargetFrameRate(int framesPerSecond) {
    if (framesPerSecond > 0) _targetFrameRate = framesPerSecond;
}

void FrameLoop::RequestQuit(int exitCode) {
    _quit = true;
    _exitCode = exitCode;
}

bool FrameLoop::RunFrame() {
    if (_quit || (_frameLimit >= 0 && _framesRun >= _frameLimit)) return false;
    double frameTime = 1.0 / _targetFrameRate;
    double delta = frameTime;
    if (_clock == Clock::Real) {
        double now = NowSeconds();
        if (_lastFrameStart >= 0) {
            double next = _lastFrameStart + frameTime;
            if (now < next) {
                std::this_thread::sleep_for(std::chrono::duration<double>(next - now));
                // Read again because a sleep may overrun: at 30 frames per second, a call 0.010 s
                // after the last start sleeps about 0.023 s, and delta is the time that really
                // passed.
                now = NowSeconds();
            }
            delta = now - _lastFrameStart;
        }
        _lastFrameStart = now;
    }
    _world.Step(static_cast<float>(delta));
    ++_framesRun;
    return !_quit && (_frameLimit < 0 || _framesRun < _frameLimit);
}

int FrameLoop::Run() {
    while (RunFrame()) {
    }
    return _exitCode;
}

}  // namespace engine
