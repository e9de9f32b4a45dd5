// Frame cost of the timeline players: a hundred cut-scene-like timelines playing at once, each
// with two tracks of markers and a clip, looping, every marker reaching a receiver.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/world.h"
#include "engine/timeline/timeline_player.h"

namespace {

// Sits on the same GameObject as its player and counts the markers that player delivers. Each of
// the hundred objects has its own count, and the benchmark adds them up after the timed loop.
class CountingReceiver : public engine::Component, public engine::TimelineReceiver {
public:
    long long markers = 0;
    void OnNotify(engine::TimelinePlayer&, const engine::TimelineMarker&,
                  const engine::TimelineTrack*) override {
        ++markers;
    }
};

// One clip object serves all hundred players, since they share the asset. What changes while
// playing therefore belongs in the behaviour made by CreateBehaviour, not in the clip, whose
// method is const.
class SwayClip : public engine::TimelineClip {
public:
    std::unique_ptr<engine::TimelineClipBehaviour> CreateBehaviour(
        engine::TimelinePlayer&) const override {
        struct Sway : engine::TimelineClipBehaviour {
            double last = 0;
            void OnUpdate(engine::TimelinePlayer&, double t) override { last = t; }
        };
        return std::make_unique<Sway>();
    }
};

std::shared_ptr<engine::TimelineAsset> CueSheet() {
    auto asset = std::make_shared<engine::TimelineAsset>();
    asset->SetDuration(3);
    for (int t = 0; t < 2; ++t) {
        auto track = std::make_unique<engine::TimelineTrack>();
        for (int m = 0; m < 12; ++m) {
            auto marker = std::make_unique<engine::TimelineMarker>();
            // Track 0 has markers at 0, 0.25 up to 2.75 and track 1 at 0.1 up to 2.85. All lie
            // inside the 3 second duration, so one loop passes 24 of them.
            marker->SetTime(0.25 * m + 0.1 * t);
            track->AddMarker(std::move(marker));
        }
        auto clip = std::make_unique<SwayClip>();
        clip->SetSpan(0.5 + t, 1.5);
        track->AddClip(std::move(clip));
        asset->AddTrack(std::move(track));
    }
    return asset;
}

void BM_TimelineAdvance(benchmark::State& state) {
    engine::World world;
    auto asset = CueSheet();
    std::vector<CountingReceiver*> receivers;
    for (int i = 0; i < 100; ++i) {
        auto* go = world.CreateGameObject("Cutscene");
        auto* player = go->AddComponent<engine::TimelinePlayer>();
        receivers.push_back(go->AddComponent<CountingReceiver>());
        player->SetTimeline(asset);
        player->SetWrapMode(engine::TimelineWrapMode::Loop);
        player->Play();
        player->SetTime(0.01 * i);  // spread out, so markers fall in every frame
    }
    // This step is not timed, but its markers are counted, hence the + 1 in the divisor below.
    world.Step(1.0f / 30.0f);
    for (auto _ : state) world.Step(1.0f / 30.0f);
    long long markers = 0;
    for (CountingReceiver* r : receivers) markers += r->markers;
    // Each player passes 24 markers in 3 seconds, so a hundred players at 30 steps a second should
    // come to about 26.7 a frame.
    state.counters["markersPerFrame"] =
        benchmark::Counter(static_cast<double>(markers) / (state.iterations() + 1));
    // An item is one player advanced by one frame.
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_TimelineAdvance);

}  // namespace
