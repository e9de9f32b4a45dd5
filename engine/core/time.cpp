/*
 * Answers static time queries from the current world's TimeState. Without a current world, reads
 * and writes go to one shared idle state.
 */
#include "engine/core/time.h"

#include "engine/core/world.h"

namespace engine {

namespace {
TimeState& State() {
    static TimeState idle;
    World* world = World::current();
    return world ? world->time() : idle;
}
}  // namespace

float Time::deltaTime() {
    const TimeState& t = State();
    return t.inFixedTimeStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return State().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
    // Zero, negative and NaN steps are ignored and the previous step stays.
    if (seconds > 0) State().fixedDeltaTime = seconds;
}
float Time::timeScale() { return State().timeScale; }
// Negative scales become 0, so -1 stores 0.
void Time::SetTimeScale(float scale) { State().timeScale = scale < 0 ? 0 : scale; }
// Switches clocks together with deltaTime(), so code run in a fixed step sees a matching time and
// step.
double Time::time() {
    const TimeState& t = State();
    return t.inFixedTimeStep ? t.fixedTime : t.time;
}
double Time::unscaledTime() { return State().unscaledTime; }
double Time::fixedTime() { return State().fixedTime; }
double Time::realtimeSinceStartup() { return State().unscaledTime; }
long long Time::frameCount() { return State().frameCount; }
bool Time::inFixedTimeStep() { return State().inFixedTimeStep; }

}  // namespace engine
