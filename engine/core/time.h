// Frame time of the current world. Inside a fixed step, deltaTime() is the fixed step.
#pragma once

namespace engine {

struct TimeState {
    double time = 0;              // scaled seconds since the world started
    double unscaledTime = 0;      // real (or simulated) seconds since the world started
    double fixedTime = 0;         // scaled seconds of fixed steps done
    float deltaTime = 0;          // scaled duration of this frame
    float unscaledDeltaTime = 0;  // unscaled duration of this frame
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;  // one long frame never runs more fixed steps than this
    long long frameCount = 0;              // the running frame, from 1; between frames the last one
    bool inFixedTimeStep = false;
};

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float timeScale();
    static void SetTimeScale(float scale);
    static double time();
    static double unscaledTime();
    static double fixedTime();
    // Seconds since start-up on the world's clock (simulated when headless).
    static double realtimeSinceStartup();
    static long long frameCount();
    static bool inFixedTimeStep();
};

}  // namespace engine
