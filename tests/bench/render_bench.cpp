// Frame cost of the demo sea scene, offscreen (Mesa's software renderer on these machines).
#include <benchmark/benchmark.h>

#include <thread>

#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/system/content_root.h"
#include "game/demo/DemoScene.h"

namespace {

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
    state.counters["particles"] = renderer->stats().particles;
    state.counters["drawCalls"] = renderer->stats().drawCalls;
    state.counters["triangles"] = renderer->stats().triangles;
    state.counters["cores"] = std::thread::hardware_concurrency();
    state.SetLabel(renderer->deviceName());
}
BENCHMARK(BM_RenderDemoFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
