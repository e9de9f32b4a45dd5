// One frame of the showcase screen: pointer routing, layout, scroll inertia and the draw list.
#include <benchmark/benchmark.h>

#include "engine/core/world.h"
#include "engine/ui/showcase.h"

namespace {

using namespace engine;
using namespace engine::ui;

void BM_UiShowcaseFrame(benchmark::State& state) {
    World world;
    // The pointer positions below are in the pixels of this screen size.
    Canvas::SetScreenSize(1920, 1080);
    auto show = BuildUiShowcase(world, SpriteSet::LoadDirectory(VARNHOLT_ASSETS_DIR "/ui"),
                                Font::Default());
    // 70 steps of 1/60 s make about 1.17 s.
    for (int i = 0; i < 70; ++i) world.Step(1 / 60.0f);  // opening animations done
    Canvas* canvas = show->canvas;
    // Both targets are worked out once, after the opening animations, and reused in every frame.
    // The list's centre is in its own local space, so it passes through LocalToCanvas before
    // CanvasToScreen.
    Vector2 button = canvas->CanvasToScreen(
        show->upgradeButton->GetComponent<RectTransform>()->canvasPosition());
    Vector2 list = canvas->CanvasToScreen(show->list->GetComponent<RectTransform>()->LocalToCanvas(
        show->list->GetComponent<RectTransform>()->rect().center()));
    CanvasDrawList drawList;
    long frame = 0;
    for (auto _ : state) {
        // A tap on the button, then a drag up and down the list, spread over the frames.
        switch (frame % 10) {
            // Each frame submits at most one pointer sample before its step, so a press and its
            // release reach the canvas in different frames.
            case 0: EventSystem::SubmitPointer(0, button, true); break;
            case 1: EventSystem::SubmitPointer(0, button, false); break;
            case 2: EventSystem::SubmitPointer(0, list, true); break;
            // The first drag ends 160 pixels to one side of the list's centre, the second 200 to
            // the other. The tenth frame of the cycle submits nothing.
            case 3: EventSystem::SubmitPointer(0, list - Vector2(0, 80), true); break;
            case 4: EventSystem::SubmitPointer(0, list - Vector2(0, 160), true); break;
            case 5: EventSystem::SubmitPointer(0, list - Vector2(0, 160), false); break;
            case 6: EventSystem::SubmitPointer(0, list, true); break;
            case 7: EventSystem::SubmitPointer(0, list + Vector2(0, 200), true); break;
            case 8: EventSystem::SubmitPointer(0, list + Vector2(0, 200), false); break;
            default: break;
        }
        world.Step(1 / 60.0f);
        // The same list is emptied and refilled each frame, so it holds only the current frame.
        drawList.Clear();
        Canvas::BuildAllDrawLists(drawList);
        benchmark::DoNotOptimize(drawList.vertices.data());
        ++frame;
    }
    state.counters["clicks"] = static_cast<double>(show->clicks);
    // Counts the last frame's triangles only, three indices each, while clicks is the total over
    // the run.
    state.counters["triangles"] = static_cast<double>(drawList.indices.size() / 3);
}
BENCHMARK(BM_UiShowcaseFrame);

}  // namespace
