// Frame cost of drawing offscreen (Mesa's software renderer on these machines): the demo sea
// scene, and a battle in the middle of a fight with its HUD and effects.
//
// Mesa's llvmpipe rasterises on as many threads as the machine has cores unless
// LP_NUM_THREADS says otherwise; the phone-sized goal of the battle frame is set for two
// (`LP_NUM_THREADS=2 varnholt_bench --benchmark_filter=BM_RenderBattleFrame`). The
// "renderThreads" counter tells what a run used.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>

#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/system/content_root.h"
#include "game/demo/DemoScene.h"
#include "game/world/items/ScreenWorldItemController.h"
#include "game/world/units/ScreenWorldUnitController.h"
#include "tests/bench/bench_battle.h"

namespace {

double RenderThreads() {
    const char* threads = std::getenv("LP_NUM_THREADS");
    return threads ? std::atof(threads) : std::thread::hardware_concurrency();
}

// CPU time of the whole process, every render thread included: the work of a frame, which the
// wall clock shows only as far as the render threads do not overlap.
double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec * 1e-6;
}

void ReportFrame(benchmark::State& state, engine::Renderer& renderer) {
    state.counters["particles"] = renderer.stats().particles;
    state.counters["drawCalls"] = renderer.stats().drawCalls;
    state.counters["triangles"] = renderer.stats().triangles;
    state.counters["cores"] = std::thread::hardware_concurrency();
    state.counters["renderThreads"] = RenderThreads();
    state.counters["fps"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
    state.SetLabel(renderer.deviceName());
}

void BM_RenderDemoFrame(benchmark::State& state) {
    std::string error;
    auto renderer = engine::Renderer::CreateOffscreen(1280, 720, &error);
    if (!renderer) {
        state.SkipWithError(("no EGL device: " + error).c_str());
        return;
    }
    engine::ContentRoot::SetFolder(VARNHOLT_ASSETS_DIR);
    engine::World world;
    varnholt::DemoScene::Options options;
    options.ships = 20;
    options.wakeParticles = 10;  // 20 × 10 = 200 live particles
    options.treasure = false;
    varnholt::DemoScene::Build(world, renderer.get(), options);
    // Warm up: the wakes fill up and every mesh is uploaded.
    for (int i = 0; i < 90; ++i) world.Step(1.0f / 30.0f);
    renderer->Render(world);
    renderer->Finish();
    for (auto _ : state) {
        world.Step(1.0f / 30.0f);
        renderer->Render(world);
        renderer->Finish();
    }
    ReportFrame(state, *renderer);
}
BENCHMARK(BM_RenderDemoFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// Fifteen seconds into the first arena with six captains, the player sailing into the fight as
// `--autoplay` sails it: the captains on the first NPCs, shots, wakes, splashes and smoke, the
// first treasure dropping, the whole HUD. A frame is the game's whole frame (simulation,
// drawing, the GPU finishing it).
constexpr int kWarmUpFrames = 450;
constexpr int kMeasuredFrames = 300;

void BM_RenderBattleFrame(benchmark::State& state) {
    auto battle = bench::StartBattle(state,
                                     {.battleId = "PlunderCove",
                                      .users = 6,
                                      .seed = 5,
                                      .autoplay = true,
                                      .offscreen = true,
                                      .width = 1280,
                                      .height = 720},
                                     kWarmUpFrames);
    if (!battle) return;
    engine::Renderer& renderer = battle->renderer();
    if (renderer.isNull()) {
        state.SkipWithError("no EGL device");
        return;
    }
    renderer.Finish();
    double cpuStart = ProcessCpuMs();
    for (auto _ : state) {
        battle->loop().RunFrame();
        renderer.Finish();
    }
    state.counters["processCpuMs"] = (ProcessCpuMs() - cpuStart) / kMeasuredFrames;
    varnholt::ScreenWorldPlunder* screen = battle->screen();
    if (!screen || screen->worldStatus() != varnholt::eScreenWorldStatus::Playing) {
        state.SkipWithError("the battle ended while it was measured");
        return;
    }
    ReportFrame(state, renderer);
    varnholt::ScreenWorldUnitController* units = screen->unitController();
    state.counters["ships"] =
        static_cast<double>(units->userUnits().size()) + units->npcUnitCount();
    state.counters["itemsAfloat"] = screen->itemController()->itemCount();
}
BENCHMARK(BM_RenderBattleFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(kMeasuredFrames);

}  // namespace
