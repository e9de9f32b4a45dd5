// Frame cost of the component lifecycle.
#include <benchmark/benchmark.h>

#include "engine/core/world.h"

namespace {
// Does next to nothing in Update, so the time measured is mostly the world's own cost of reaching
// each component.
class Spinner : public engine::Component {
public:
    float angle = 0;

protected:
    void Update() override { angle += 1.0f; }
};

void BM_CoreFrame10kComponents(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < 10000; ++i) world.CreateGameObject("spinner")->AddComponent<Spinner>();
    world.Step(1.0f / 30.0f);  // runs every Start
    for (auto _ : state) world.Step(1.0f / 30.0f);
    // One item is one component update, 10000 to a frame.
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_CoreFrame10kComponents);
}  // namespace
