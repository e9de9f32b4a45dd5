/*
 * Drives the audio engine without a sound card and checks it by reading the samples it mixes. In
 * the fixture the backend renders on request: a test sets up sources in the world, plays them,
 * calls Render and compares the interleaved stereo result with a computed gain. Constant clips
 * make a sample equal to the gain applied to it, while sine clips serve for level and length
 * checks. State changes pass through Update before frames are mixed, so Render does both in that
 * order. The last tests build their own engines to check the silent backend.
 */
#include <gtest/gtest.h>

#include "audio_test_util.h"
#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_engine.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "support/log_capture.h"

using namespace engine;

namespace {

constexpr int kRate = 48000;

class MixerTest : public ::testing::Test {
protected:
    MixerTest() {
        auto backend = std::make_unique<OfflineAudioBackend>(kRate, false);
        // The raw pointer is taken before ownership moves into the engine, and is valid for as
        // long as the engine lives.
        offline = backend.get();
        audio = std::make_unique<AudioEngine>(std::move(backend));
        AudioMixerDesc desc;
        desc.name = "Mix";
        // Pairs of group and parent: Ui feeds Sfx, and Sfx and Music feed Master, which has no
        // parent.
        desc.groups = {{"Master", ""}, {"Music", "Master"}, {"Sfx", "Master"}, {"Ui", "Sfx"}};
        desc.parameters = {
            {"masterVolume", "Master"}, {"musicVolume", "Music"}, {"sfxVolume", "Sfx"}};
        // Loud overrides nothing. Quiet lowers Music to -20 dB, a linear gain of 0.1.
        desc.snapshots = {{"Loud", {}}, {"Quiet", {{"Music", -20.f}}}};
        mixer = audio->CreateMixer(desc);
    }
    // The engine goes first, while the world and its sources still exist. Declaring world before
    // audio gives the same order, so keep both in step.
    ~MixerTest() override { audio.reset(); }

    AudioSource* Source(std::shared_ptr<const AudioClip> clip, const char* group = nullptr) {
        auto* s = world.CreateGameObject("s")->AddComponent<AudioSource>();
        s->SetClip(std::move(clip));
        // Using at(0) throws when no group matches, so a misspelt name fails the test at once.
        if (group) s->SetOutputAudioMixerGroup(mixer->FindMatchingGroups(group).at(0));
        return s;
    }
    // Update with zero time hands over pending changes before mixing. The result holds two floats
    // per frame, so 0.1 s gives 9600 values: back() is the last right sample and the one before it
    // the last left sample.
    std::vector<float> Render(double seconds) {
        audio->Update(0);
        return offline->Render(int(seconds * kRate));
    }

    World world;
    OfflineAudioBackend* offline = nullptr;
    std::unique_ptr<AudioEngine> audio;
    AudioMixer* mixer = nullptr;
};

TEST_F(MixerTest, VolumeMapsToDecibels) {
    struct Case {
        float volume;
        double db;
    };
    // Expected levels are 20 * log10(volume), so 0.5 gives -6.02 dB and 0.1 gives -20 dB.
    for (Case c : {Case{1.f, 0.0}, Case{0.5f, -6.02}, Case{0.1f, -20.0}}) {
        auto* s = Source(test::Sine(0.5f));
        s->SetVolume(c.volume);
        s->Play();
        auto out = Render(0.25);
        // A sine of amplitude 1 has this RMS. Dividing by it makes an unattenuated clip read 0 dB.
        double fullScaleSineRms = 1.0 / std::sqrt(2.0);
        EXPECT_NEAR(test::Db(test::Rms(out, 0) / fullScaleSineRms), c.db, 0.05) << c.volume;
        EXPECT_NEAR(test::Db(test::Rms(out, 1) / fullScaleSineRms), c.db, 0.05) << c.volume;
        // Without the stop, this source would still sound during the next case and raise its
        // level.
        s->Stop();
    }
}

TEST_F(MixerTest, GroupsRouteThroughParentsIntoMaster) {
    auto* ui = Source(test::Dc(1), "Ui");
    ui->Play();
    // A drop of 6.0206 dB halves the amplitude. Halving Sfx gives 0.5, halving Master as well
    // gives 0.25, and clearing Sfx brings back 0.5.
    ASSERT_TRUE(mixer->SetFloat("sfxVolume", -6.0206f));
    EXPECT_NEAR(Render(0.1).back(), 0.5, 1e-3);  // Ui sits under Sfx
    ASSERT_TRUE(mixer->SetFloat("masterVolume", -6.0206f));
    EXPECT_NEAR(Render(0.1).back(), 0.25, 1e-3);
    ASSERT_TRUE(mixer->ClearFloat("sfxVolume"));
    EXPECT_NEAR(Render(0.1).back(), 0.5, 1e-3);
    ASSERT_TRUE(mixer->SetFloat("masterVolume", -144.f));
    // The comparison is exact. By the formula -144 dB would still leave about 6e-8, so this level
    // has to be treated as full silence.
    EXPECT_EQ(Render(0.1).back(), 0.f);
    float value = 0;
    EXPECT_TRUE(mixer->GetFloat("masterVolume", value));
    EXPECT_EQ(value, -144.f);
    EXPECT_FALSE(mixer->SetFloat("noSuchParameter", 0));
}

TEST_F(MixerTest, SnapshotTransitionGlidesInDecibels) {
    auto* music = Source(test::Dc(3), "Music");
    auto* sfx = Source(test::Dc(3), "Sfx");
    music->Play();
    sfx->SetPanStereo(1);  // music left, effects right (pan takes the other side away)
    music->SetPanStereo(-1);
    sfx->Play();
    // Lets both sources play at their starting levels before the transition begins.
    Render(0.1);
    mixer->FindSnapshot("Quiet")->TransitionTo(0.5f);
    auto out = Render(1.0);
    // Converts a time to a frame index, then doubles it because left and right alternate. Adding
    // one to that index reads the right channel.
    auto leftAt = [&](double t) { return test::Db(out[2 * size_t(t * kRate)]); };
    EXPECT_NEAR(leftAt(0.0), 0.0, 0.2);
    // Half of the 0.5 s glide to -20 dB is -10 dB, a gain of about 0.32. A glide in linear gain
    // would stand at 0.55 here, or about -5.2 dB.
    EXPECT_NEAR(leftAt(0.25), -10.0, 0.3);  // halfway in decibels
    EXPECT_NEAR(leftAt(0.6), -20.0, 0.05);
    EXPECT_NEAR(out[2 * size_t(0.6 * kRate) + 1], 1.0, 1e-4);  // the other group is untouched
    float value = 0;
    mixer->GetFloat("musicVolume", value);
    // The parameter was never set, so reading it returns the value the snapshot gave its group.
    EXPECT_EQ(value, -20.f);
    EXPECT_EQ(mixer->currentSnapshot(), mixer->FindSnapshot("Quiet"));
    // An exposed parameter that was set wins over snapshots.
    mixer->SetFloat("musicVolume", 0);
    mixer->FindSnapshot("Quiet")->TransitionTo(0);
    EXPECT_NEAR(Render(0.1).back(), 1.0, 1e-3);
}

TEST_F(MixerTest, LinearRolloffAtMinMidAndMaxDistance) {
    auto* listener = world.CreateGameObject("ear")->AddComponent<AudioListener>();
    listener->transform().SetPosition({10, 0, 5});
    struct Case {
        float distance;
        float gain;
    };
    // Between the two distances the gain is (70 - d) / (70 - 50): 60 gives 0.5 and 65 gives 0.25.
    // Nearer than 50 it stays 1, and beyond 70 it stays 0.
    for (Case c :
         {Case{0, 1}, Case{50, 1}, Case{60, 0.5f}, Case{65, 0.25f}, Case{70, 0}, Case{90, 0}}) {
        auto* s = Source(test::Dc(1));
        s->SetSpatialBlend(1);
        s->SetRolloffMode(AudioRolloffMode::Linear);
        s->SetMinDistance(50);
        s->SetMaxDistance(70);
        s->transform().SetPosition({10, 0, 5 + c.distance});  // straight ahead: centred
        s->Play();
        auto out = Render(0.05);
        EXPECT_NEAR(out.back(), c.gain, 1e-3) << c.distance;
        EXPECT_NEAR(out[out.size() - 2], c.gain, 1e-3) << c.distance;
        s->Stop();
    }
}

TEST_F(MixerTest, PositionalSoundPansAndFollowsTheListener) {
    auto* listener = world.CreateGameObject("ear")->AddComponent<AudioListener>();
    auto* s = Source(test::Dc(2));
    s->SetSpatialBlend(1);
    s->SetRolloffMode(AudioRolloffMode::Linear);
    s->SetMinDistance(1);
    s->SetMaxDistance(100);
    s->transform().SetPosition({5, 0, 0});  // to the right
    s->Play();
    auto out = Render(0.05);
    EXPECT_NEAR(out[out.size() - 2], 0.0, 1e-3);
    // At distance 5 the rolloff gives (100 - 5) / (100 - 1), about 0.96, so the near side stays
    // above 0.9.
    EXPECT_GT(out.back(), 0.9);
    // Turned around, the sound is on the left; moved far, it fades.
    listener->transform().SetEulerAngles({0, 180, 0});
    out = Render(0.05);
    EXPECT_GT(out[out.size() - 2], 0.9);
    EXPECT_NEAR(out.back(), 0.0, 1e-3);
    // The source at x = 5 is now 100 away, exactly the maximum distance, so even the side that was
    // loud falls silent.
    listener->transform().SetPosition({-95, 0, 0});
    out = Render(0.05);
    EXPECT_NEAR(out[out.size() - 2], 0.0, 1e-3);
}

TEST_F(MixerTest, PlaybackStateAndPosition) {
    auto* s = Source(test::Dc(0.5f));
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    EXPECT_TRUE(s->isPlaying());  // at once, before the mixer has seen it
    Render(0.2);
    EXPECT_NEAR(s->time(), 0.2, 0.01);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(Render(0.1).back(), 0.f);
    EXPECT_NEAR(s->time(), 0.2, 0.01);
    s->UnPause();
    s->SetTime(0.1f);
    // The new position can be read back before anything more is rendered.
    EXPECT_NEAR(s->time(), 0.1, 1e-4);
    Render(0.45);  // 0.1 + 0.45 > 0.5: ended
    EXPECT_FALSE(s->isPlaying());
    // A clip that runs out returns to the start, unlike a paused one, which keeps its position.
    EXPECT_EQ(s->time(), 0.f);
    s->SetLoop(true);
    s->Play();
    Render(1.2);
    EXPECT_TRUE(s->isPlaying());
    // Two full passes of the 0.5 s clip use up 1.0 s of the 1.2 s, leaving 0.2 s into the third.
    EXPECT_NEAR(s->time(), 0.2, 0.01);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(Render(0.05).back(), 0.f);
}

TEST_F(MixerTest, PitchChangesSpeed) {
    auto* s = Source(test::Dc(1));
    s->SetPitch(2);
    s->Play();
    Render(0.4);
    // Position counts clip time, not output time: 0.4 s at double speed covers 0.8 s. The next 0.2
    // s runs past the end.
    EXPECT_NEAR(s->time(), 0.8, 0.01);
    Render(0.2);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(MixerTest, ClipsAtOtherRatesPlayForTheirLength) {
    // The clip holds 11025 samples. Played one for one at 48000 they would last about 0.23 s, so
    // still playing after 0.45 s shows that the rate is converted.
    auto* s = Source(test::Sine(0.5f, 1, 22050, 441));
    s->Play();
    auto out = Render(0.45);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(test::Db(test::Rms(out, 0) * std::sqrt(2.0)), 0.0, 0.1);
    Render(0.1);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(MixerTest, TwoHundredShortEffectsInOneSecondNeverGlitch) {
    // One voice peaks at 0.02 times a volume of at most 0.9, so dozens can overlap without
    // reaching full scale.
    std::vector<std::shared_ptr<const AudioClip>> clips = {test::Sine(0.3f, 0.02f, 22050, 330),
                                                           test::Sine(0.15f, 0.02f, 44100, 660),
                                                           test::Sine(0.5f, 0.02f, 48000, 220)};
    offline->SetCapture(true);
    std::vector<AudioSource*> sources;
    int started = 0;
    for (int frame = 0; frame < 30; ++frame) {
        // Seven starts a frame reach 196 after 28 frames, and the limit stops the next frame at
        // 200.
        for (int k = 0; k < 7 && started < 200; ++k, ++started) {
            AudioSource* s = nullptr;
            // Reuses a source that has finished and adds one when all are busy, so no running
            // sound is cut off by a new clip.
            for (AudioSource* free : sources)
                if (!free->isPlaying()) s = free;
            if (!s) {
                s = Source(nullptr, "Ui");
                sources.push_back(s);
            }
            s->SetClip(clips[size_t(started) % clips.size()]);
            s->SetVolume(0.5f + 0.1f * float(k % 5));
            s->SetPitch(0.8f + 0.05f * float(k));
            s->Play();
        }
        audio->Update(1.f / 30.f);
        offline->Render(0);  // nothing: Pump renders
    }
    // The slowest sound is the 0.5 s clip at pitch 0.8, which lasts 0.625 s. Twenty more frames
    // give 0.667 s, enough for the last one to end.
    for (int frame = 0; frame < 20; ++frame) audio->Update(1.f / 30.f);
    EXPECT_EQ(started, 200);
    AudioMixerStats stats = audio->stats();
    // Keeping the device's deadline is wall-clock work, measured by BM_AudioMixVoices.
    EXPECT_EQ(stats.queueOverflows, 0);
    EXPECT_EQ(stats.clippedSamples, 0);
    EXPECT_EQ(audio->voicesRefused(), 0);
    // Fifty updates of a thirtieth of a second make 80000 frames. The margin of 2 allows for
    // rounding.
    EXPECT_NEAR(double(stats.renderedFrames), 50.0 / 30.0 * kRate, 2);
    for (AudioSource* s : sources) EXPECT_FALSE(s->isPlaying());
    ASSERT_EQ(offline->captured().size(), size_t(stats.renderedFrames) * 2);
    // Shows that the first second was audible, since pure silence would also pass the checks for
    // overflow and clipping.
    EXPECT_GT(test::Rms(offline->captured(), 0, 0, kRate), 0.01);
}

TEST_F(MixerTest, DestroyedChannelsFreeTheirVoices) {
    auto* s = Source(test::Dc(1));
    s->Play();
    Render(0.01);
    int before = audio->voicesInUse();
    world.Destroy(s->gameObject());
    // Destroying takes effect during the step, and the voice must be free right after it, before
    // the engine is updated again.
    world.Step(0.01f);
    EXPECT_EQ(audio->voicesInUse(), before - 1);
    EXPECT_EQ(Render(0.01).back(), 0.f);
}

TEST(AudioEngineTest, NoDeviceRunsSilentAndSaysSoOnce) {
    // Refuses to open, which makes the engine replace it with the silent backend and put this
    // error text in its log line.
    struct NoDevice : OfflineAudioBackend {
        bool Open(std::string& error) override {
            error = "no card";
            return false;
        }
    };
    test::LogCapture log;
    AudioEngine audio(std::make_unique<NoDevice>());
    EXPECT_STREQ(audio.backend().name(), "silent");
    int mentions = 0;
    for (auto& l : log.lines)
        mentions += l.text.find("no sound device (no card)") != std::string::npos;
    EXPECT_EQ(mentions, 1);
    // Voices still end on time: the silent backend renders each frame's worth.
    World world;
    auto* s = world.CreateGameObject("s")->AddComponent<AudioSource>();
    s->SetClip(test::Dc(0.1f));
    s->Play();
    // Three updates add up to about the clip's 0.1 s, and the source still counts as playing. Two
    // more must end it.
    for (int i = 0; i < 3; ++i) audio.Update(1.f / 30.f);
    EXPECT_TRUE(s->isPlaying());
    for (int i = 0; i < 2; ++i) audio.Update(1.f / 30.f);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 0u);
}

TEST(AudioEngineTest, HeadlessNeverOpensADevice) {
    auto audio = AudioEngine::CreateForPlatform(true);
    EXPECT_STREQ(audio->backend().name(), "silent");
}

}  // namespace
