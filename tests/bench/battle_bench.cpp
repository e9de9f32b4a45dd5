// Cost of one headless battle frame: the first arena with six captains and its NPCs sailing,
// started as `varnholt --headless --battle PlunderCove --users 6` starts it, every phase of the
// frame included (input, updates, fixed physics steps, late step, sound, null renderer).
#include <benchmark/benchmark.h>

#include "engine/core/log.h"
#include "game/world/units/ScreenWorldUnitController.h"
#include "tests/support/headless_battle.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 30.0;
// Ninety seconds of play, well inside the arena's countdown, so every measured frame is one of
// a battle that is still Playing.
constexpr int kMeasuredFrames = 2700;

void BM_BattleSimFrame(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    test::HeadlessBattle battle({.battleId = "PlunderCove", .users = 6, .seed = 5});
    bool started = battle.rootLoaded() && battle.RunUntilPlaying();
    // The spawn effects play out and every NPC is at sea before measuring.
    if (started) battle.RunFrames(90);
    engine::Log::SetStderrEnabled(true);
    if (!started) {
        state.SkipWithError("the battle did not start");
        return;
    }
    for (auto _ : state) battle.loop().RunFrame();
    varnholt::ScreenWorldPlunder* screen = battle.screen();
    if (!screen || screen->worldStatus() != varnholt::eScreenWorldStatus::Playing) {
        state.SkipWithError("the battle ended while it was measured");
        return;
    }
    varnholt::ScreenWorldUnitController* units = screen->unitController();
    state.counters["ships"] =
        static_cast<double>(units->userUnits().size()) + units->npcUnitCount();
    // Simulated seconds per second of the clock on the wall, at 30 frames a second.
    state.counters["realTimeRatio"] =
        benchmark::Counter(kFrameSeconds, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_BattleSimFrame)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Iterations(kMeasuredFrames);

}  // namespace
