// Cost of one headless battle frame: the first arena with six captains and its NPCs sailing,
// started as `varnholt --headless --battle PlunderCove --users 6` starts it, every phase of the
// frame included (input, updates, fixed physics steps, late step, sound, null renderer). The
// captains sink NPCs and gather their treasure while it is measured, and the HUD (countdown,
// scoreboard, health bars, compass) runs as in play: the run is refused when they do not.
#include <benchmark/benchmark.h>

#include "game/world/BattlePlunderData.h"
#include "game/world/hud/ScreenWorldUICountdownTimer.h"
#include "game/world/items/ScreenWorldItemController.h"
#include "game/world/units/ScreenWorldUnitController.h"
#include "tests/bench/bench_battle.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 30.0;
// Ninety seconds of play, well inside the arena's countdown, so every measured frame is one of
// a battle that is still Playing.
constexpr int kMeasuredFrames = 2700;

void BM_BattleSimFrame(benchmark::State& state) {
    auto battle = bench::StartBattle(state, {.battleId = "PlunderCove", .users = 6, .seed = 5}, 90);
    if (!battle) return;
    varnholt::ScreenWorldPlunder* screen = battle->screen();
    if (!screen->countdownTimer()) {
        state.SkipWithError("the arena's HUD has no countdown");
        return;
    }
    const int scoreBefore = screen->battleData()->teamScore();
    const float countdownBefore = screen->countdownTimer()->remainingTime();
    for (auto _ : state) battle->loop().RunFrame();
    screen = battle->screen();
    if (!screen || screen->worldStatus() != varnholt::eScreenWorldStatus::Playing) {
        state.SkipWithError("the battle ended while it was measured");
        return;
    }
    const int scoreGathered = screen->battleData()->teamScore() - scoreBefore;
    if (scoreGathered <= 0) {
        state.SkipWithError("no treasure was gathered while it was measured");
        return;
    }
    if (!(screen->countdownTimer()->remainingTime() < countdownBefore)) {
        state.SkipWithError("the countdown did not run while it was measured");
        return;
    }
    varnholt::ScreenWorldUnitController* units = screen->unitController();
    state.counters["ships"] =
        static_cast<double>(units->userUnits().size()) + units->npcUnitCount();
    state.counters["scoreGathered"] = scoreGathered;
    state.counters["itemsAfloat"] = screen->itemController()->itemCount();
    // Simulated seconds per second of the clock on the wall, at 30 frames a second.
    state.counters["realTimeRatio"] =
        benchmark::Counter(kFrameSeconds, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_BattleSimFrame)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Iterations(kMeasuredFrames);

}  // namespace
