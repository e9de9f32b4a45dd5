// Runs a world frame by frame until a condition holds or a time limit passes.
#pragma once

#include "engine/core/world.h"

namespace test {

// Steps `world` by `frameTime` until `done` or `seconds` have passed; the seconds it took.
template <class F>
float StepUntil(engine::World& world, float frameTime, F done, float seconds) {
    int frames = 0;
    while (!done() && frames * frameTime < seconds) {
        world.Step(frameTime);
        ++frames;
    }
    return frames * frameTime;
}

}  // namespace test
