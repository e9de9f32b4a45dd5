// The SDL device, on SDL's "dummy" driver (a device that consumes audio in real time with no
// sound card), and the fall-back to silence when no driver opens.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "audio_test_util.h"
#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_engine.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "support/log_capture.h"

using namespace engine;

namespace {

TEST(SdlAudioBackendTest, MixesOnTheDeviceThreadWhileTheMainThreadSendsCommands) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    World world;
    AudioEngine audio(CreateSdlAudioBackend());
    ASSERT_STREQ(audio.backend().name(), "SDL");
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 16; ++i) {
        auto* s = world.CreateGameObject("s")->AddComponent<AudioSource>();
        s->SetClip(test::Sine(0.05f, 0.05f));
        sources.push_back(s);
    }
    // Commands stream in while the device thread mixes; the main thread never waits for it.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    int plays = 0;
    while (audio.stats().renderedFrames < audio.sampleRate() / 4 &&
           std::chrono::steady_clock::now() < deadline) {
        AudioSource* s = sources[size_t(plays++) % sources.size()];
        s->SetVolume(0.5f);
        s->Play();
        audio.Update(0.001f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_GE(audio.stats().renderedFrames, audio.sampleRate() / 4);
    EXPECT_GT(plays, 0);
    unsetenv("SDL_AUDIODRIVER");
}

TEST(SdlAudioBackendTest, NoDriverFallsBackToSilence) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    test::LogCapture log;
    AudioEngine audio(CreateSdlAudioBackend());
    EXPECT_STREQ(audio.backend().name(), "silent");
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.Contains("no sound device"));
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 0u);
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
