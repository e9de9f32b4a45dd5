// Mixing cost: one device buffer (1024 stereo frames at 48 kHz) with N voices playing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_engine.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"

namespace {

// Each Render yields 1024 / 48000 s, about 21.3 ms of sound, so an iteration that takes 2 ms
// reports a realTimeRatio of about 10.7.
void BM_AudioMixVoices(benchmark::State& state) {
    engine::World world;
    auto backend = std::make_unique<engine::OfflineAudioBackend>(48000, false);
    // The engine takes ownership of the backend, so this raw pointer is kept for calling Render
    // and is valid only while the engine holds it.
    auto* offline = backend.get();
    engine::AudioEngine audio(std::move(backend));
    engine::AudioMixerDesc desc;
    desc.groups = {{"Master", ""}, {"Sfx", "Master"}};
    engine::AudioMixer* mixer = audio.CreateMixer(desc);
    // Two seconds of a mono tone at 22050 Hz, below the device's 48000 Hz, so the mixer has to
    // resample.
    std::vector<float> samples(22050 * 2);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.01f * std::sin(0.05f * float(i));
    auto clip = std::make_shared<const engine::AudioClip>("tone", 1, 22050, samples);
    for (int i = 0; i < state.range(0); ++i) {
        auto* s = world.CreateGameObject("s")->AddComponent<engine::AudioSource>();
        s->SetClip(clip);
        s->SetLoop(true);
        // Gives each voice its own pitch, from 0.9 up to 1.155 with 256 voices, so they do not all
        // step through the clip alike.
        s->SetPitch(0.9f + 0.001f * float(i));
        s->SetOutputAudioMixerGroup(mixer->masterGroup());
        s->Play();
    }
    audio.Update(0);
    for (auto _ : state) benchmark::DoNotOptimize(offline->Render(1024));
    // Counts output frames, not frames times voices, so item rates fall as voices are added.
    state.SetItemsProcessed(state.iterations() * 1024);
    // Seconds of sound mixed per second of work: above 1 keeps the device's deadline.
    state.counters["realTimeRatio"] =
        benchmark::Counter(1024.0 / 48000.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_AudioMixVoices)->Arg(8)->Arg(64)->Arg(256);

}  // namespace
