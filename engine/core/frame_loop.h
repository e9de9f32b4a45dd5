// Drives a world frame by frame, on a real clock (paced to a target frame rate) or on a
// simulated one that advances by a fixed frame time, so headless runs are reproducible.
#pragma once

namespace engine {

class World;

class FrameLoop {
public:
    enum class Clock { Real, Simulated };

    FrameLoop(World& world, Clock clock);
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;

    // Frames per second: the real clock sleeps to keep it, the simulated one steps 1/fps.
    void SetTargetFrameRate(int framesPerSecond);
    int targetFrameRate() const { return _targetFrameRate; }
    // Stop after this many frames (negative: no limit).
    void SetFrameLimit(long long frames) { _frameLimit = frames; }
    void RequestQuit(int exitCode = 0);
    bool quitRequested() const { return _quit; }
    Clock clock() const { return _clock; }
    static FrameLoop* current();

    // Runs one frame; false once the loop should stop.
    bool RunFrame();
    // Runs frames until a quit request or the frame limit; returns the exit code.
    int Run();

private:
    World& _world;
    Clock _clock;
    int _targetFrameRate = 30;
    long long _frameLimit = -1;
    long long _framesRun = 0;
    bool _quit = false;
    int _exitCode = 0;
    double _lastFrameStart = -1;
};

}  // namespace engine
