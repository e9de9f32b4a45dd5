// Frame cost of the input service with ten moving fingers and the battle's named inputs.
#include <benchmark/benchmark.h>

#include "engine/core/world.h"
#include "engine/input/input_driver.h"
#include "engine/input/input_system.h"
#include "engine/input/virtual_input.h"
#include "game/platform/input/InputController.h"

namespace {

// Calls ManualUpdate from its own Update, so that stepping the world also runs the input
// controller.
struct Pump : engine::Component {
    static constexpr int kExecutionOrder = -900;
    varnholt::InputController* input = nullptr;
    void Update() override { input->ManualUpdate(); }
};

void BM_InputFrameTenFingers(benchmark::State& state) {
    // The input system's state is static and outlives a run, so it is reset before and after. The
    // inner block destroys the world and driver before the second reset.
    engine::InputSystem::Reset();
    {
        engine::World world;
        engine::InputDriver driver(&world, 1920, 1080, 160);
        auto* go = world.CreateGameObject("Input");
        auto* input = go->AddComponent<varnholt::InputController>();
        // The pointer must be set before the first Step, as Pump uses it unchecked.
        go->AddComponent<Pump>()->input = input;
        engine::VirtualAxis stick("MovementHorizontal");
        engine::VirtualInput::Register(stick);
        for (int f = 0; f < 10; ++f) driver.TouchDown(f, {100.0f * f, 100});
        world.Step(1.0f / 30);
        float x = 0;
        for (auto _ : state) {
            x += 1;
            // The offset grows on each iteration, so the fingers really move from frame to frame
            // instead of repeating a position.
            for (int f = 0; f < 10; ++f) driver.TouchMove(f, {100.0f * f + x, 100 + x});
            world.Step(1.0f / 30);
        }
        benchmark::DoNotOptimize(input->touch->touches.size());
    }
    engine::InputSystem::Reset();
}
BENCHMARK(BM_InputFrameTenFingers);

}  // namespace
