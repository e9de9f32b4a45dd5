// A battle started for measuring: quietly (the start-up logs would drown the table), played on
// for `warmUpFrames` frames so the spawn effects are over and the NPCs are at sea. Null when it
// did not start, with the benchmark skipped and told why.
#pragma once

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/log.h"
#include "tests/support/headless_battle.h"

namespace bench {

inline std::unique_ptr<test::HeadlessBattle> StartBattle(
    benchmark::State& state, const test::HeadlessBattle::Options& options, int warmUpFrames) {
    engine::Log::SetStderrEnabled(false);
    auto battle = std::make_unique<test::HeadlessBattle>(options);
    bool started = battle->rootLoaded() && battle->RunUntilPlaying();
    if (started) battle->RunFrames(warmUpFrames);
    engine::Log::SetStderrEnabled(true);
    if (started) return battle;
    state.SkipWithError("the battle did not start");
    return nullptr;
}

}  // namespace bench
