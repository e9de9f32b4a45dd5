/*
 * Checks the audio controller together with its mixer, its samples and the audio engine, using an
 * offline backend that keeps the rendered output so that tests can measure what would be heard.
 * The fixture attaches the engine to a world, and stepping that world moves playback, fades and
 * clean-up forward. Many tests play clips of constant level, so the output is the clip's level
 * times its volume and its group's gain, summed over the channels playing. Others cover a sample
 * used without the controller, and the last test checks the sound assets themselves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_engine.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/system/content_root.h"
#include "game/platform/audio/AudioController.h"
#include "support/log_capture.h"

using namespace varnholt;
using engine::AudioClip;

namespace {

// At 48000 samples a second one frame is 1600 samples, so a 0.1 s clip lasts three frames and a
// one-second fade thirty.
constexpr float kFrame = 1.f / 30.f;

// Makes a mono clip in which every sample has the same level, so a single output sample measures
// the gain wherever playback stands. Dc(2, 0.25f) holds 96000 samples of 0.25. Each call returns a
// new object, so two calls give two different clips even when their contents are equal.
std::shared_ptr<const AudioClip> Dc(float seconds, float level = 1.f) {
    return std::make_shared<const AudioClip>("dc", 1, 48000,
                                             std::vector<float>(size_t(seconds * 48000), level));
}

class AudioControllerTest : public ::testing::Test {
protected:
    AudioControllerTest() {
        engine::ContentRoot::SetFolder(VARNHOLT_ASSETS_DIR);
        auto backend = std::make_unique<engine::OfflineAudioBackend>(48000, true);
        // The raw pointer is taken before the move hands ownership to the engine, and must not be
        // used after the engine is reset.
        offline = backend.get();
        audio = std::make_unique<engine::AudioEngine>(std::move(backend));
        audio->AttachTo(world);
        camera = world.CreateGameObject("Main Camera");
        // The provider is static and captures this fixture, so it has to be cleared before the
        // fixture is gone.
        AudioController::SetMainCameraProvider([this] { return camera; });
        controller = AudioController::Create(nullptr);
        controller->SetSettings(&settings);
    }
    ~AudioControllerTest() override {
        // Both functions outlive the test: the provider refers to this fixture, and a load
        // function set by a test may refer to that test's locals.
        AudioController::SetMainCameraProvider(nullptr);
        SetAudioClipLoadFunction(nullptr);
        // The engine is attached to the world, so it is released here while the world still
        // exists.
        audio.reset();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }
    // Last rendered sample of the left channel.
    float Level() {
        // Measuring moves time on by one frame, so playback positions and running fades advance
        // with every call.
        Frames(1);
        // The output is stereo with left and right interleaved, so the last left sample is the
        // second from the end.
        return offline->captured().empty() ? 0.f
                                           : offline->captured()[offline->captured().size() - 2];
    }
    float Param(const char* name) {
        // 999 is far from any volume expected here, so a failed lookup cannot pass for a real
        // value.
        float v = 999;
        EXPECT_TRUE(controller->masterMixer()->GetFloat(name, v)) << name;
        return v;
    }

    engine::World world;
    engine::OfflineAudioBackend* offline = nullptr;
    std::unique_ptr<engine::AudioEngine> audio;
    engine::GameObject* camera = nullptr;
    AudioSettingsValues settings;
    AudioController* controller = nullptr;
};

TEST(AudioDefsTest, LinearToDecibel) {
    struct Case {
        float linear, db;
    };
    // The result is 20 times the base-10 logarithm, so 0.1 gives -20 and 0.5 about -6.02. Zero has
    // no logarithm and gets the floor of -144 instead.
    for (Case c : {Case{0, -144}, Case{1, 0}, Case{0.5f, -6.0206f}, Case{0.1f, -20}})
        EXPECT_NEAR(AudioController::LinearToDecibel(c.linear), c.db, 1e-3) << c.linear;
}

TEST(AudioDefsTest, AssetKeysAreTheNameFollowedByAudio) {
    EXPECT_EQ(AudioDefs::GetAssetKey(eAudioSoundtrackName::WorldSoundtrack),
              "WorldSoundtrackAudio");
    EXPECT_EQ(AudioDefs::GetAssetKey(eAudioAmbienceName::SeaAmbiance), "SeaAmbianceAudio");
    EXPECT_EQ(AudioDefs::GetAssetKey(eAudioSfxName::CollectGoldSfx), "CollectGoldSfxAudio");
    EXPECT_EQ(AudioDefs::GetAssetKey(eAudioSfxName::IndividualRewardSfx),
              "IndividualRewardSfxAudio");
}

TEST_F(AudioControllerTest, TheAuthoredMixerHasItsGroupsParametersAndSnapshot) {
    engine::AudioMixer* mixer = controller->masterMixer();
    ASSERT_TRUE(mixer);
    for (const char* g : {"Soundtrack", "Ambience", "DefaultSFX"}) {
        auto groups = mixer->FindMatchingGroups(g);
        ASSERT_EQ(groups.size(), 1u) << g;
        EXPECT_EQ(groups[0]->path(), std::string("Master/") + g);
    }
    for (const char* p : {"masterVolume", "soundtrackVolume", "ambientVolume", "sfxVolume"})
        EXPECT_EQ(Param(p), 0.f);
    // No snapshot is current until one is chosen, even though the mixer already contains
    // "Default".
    EXPECT_EQ(controller->currentAudioMixerSnapshot(), nullptr);
    controller->SetAudioSnapshot(eAudioSnapshotType::Default);
    EXPECT_EQ(controller->currentAudioMixerSnapshot(), mixer->FindSnapshot("Default"));
    // The pool has its five channels before any effect has been played.
    EXPECT_EQ(controller->defaultSFXAudioSources().size(), 5u);
}

TEST_F(AudioControllerTest, StoredVolumesBecomeMixerDecibels) {
    settings.SetSoundtrackVolume(0.5f);
    settings.SetSfxVolume(0.1f);
    // The values were changed on the settings object directly; this call carries them into the
    // mixer.
    controller->SetAudioStates();
    EXPECT_NEAR(Param("soundtrackVolume"), -6.0206f, 1e-3);
    // There is no separate ambience setting in play here: the ambience follows the soundtrack
    // volume.
    EXPECT_NEAR(Param("ambientVolume"), -6.0206f, 1e-3);
    EXPECT_NEAR(Param("sfxVolume"), -20.f, 1e-3);
    controller->SetMasterVolume(-3.f);
    EXPECT_EQ(Param("masterVolume"), -3.f);
    // Back to 0 dB, so that the levels measured below come from the group volumes alone.
    controller->SetMasterVolume(0.f);

    // Heard through the groups: an effect at −20 dB, then the music at −6 dB.
    auto effect = controller->PlaySFX(Dc(2));
    EXPECT_NEAR(Level(), 0.1f, 1e-3);
    // Without this the effect's 0.1 would be added to the music's level in the next measurement.
    effect->Stop(true);
    controller->PlaySoundtrack(Dc(2));
    EXPECT_NEAR(Level(), 0.5f, 1e-3);
}

TEST_F(AudioControllerTest, SoundtrackSettingZeroSilencesMusicAndAmbience) {
    controller->SetSoundtrackVolume(0);
    EXPECT_EQ(Param("soundtrackVolume"), -144.f);
    EXPECT_EQ(Param("ambientVolume"), -144.f);
    controller->PlaySoundtrack(Dc(2, 0.25f));
    controller->PlayAmbient(Dc(2, 0.25f), 1);
    Frames(2);
    // Silence is made in the mixer: both sources keep running, so raising the volume later lets
    // them be heard without being started again.
    EXPECT_TRUE(controller->soundtrack()->source()->isPlaying());
    EXPECT_TRUE(controller->ambient()->source()->isPlaying());
    // Exact zero is expected. Taken as a plain gain, -144 dB would still leave about 0.00000003 of
    // the 0.5 sum.
    EXPECT_EQ(Level(), 0.f);
    controller->SetSoundtrackVolume(1);
    EXPECT_NEAR(Level(), 0.5f, 1e-3);  // both channels at full volume, summed
}

TEST_F(AudioControllerTest, MutedEffectsPlayOnlyWhenGivenAClip) {
    std::vector<bool> events;
    controller->OnSFXStateChangedEvent.Subscribe([&](bool muted) { events.push_back(muted); });
    controller->SetAndSaveSFXMute(true);
    // Muting is stored as a volume of 0, and the change marks the settings once.
    EXPECT_EQ(settings.sfxVolume(), 0.f);
    EXPECT_EQ(settings.markCount(), 1);
    EXPECT_EQ(Param("sfxVolume"), -144.f);
    // While muted, an effect asked for by name or by reference gives null and adds no sample. The
    // positional call refuses even a ready clip.
    EXPECT_EQ(controller->PlaySFX(eAudioSfxName::CollectGoldSfx), nullptr);
    EXPECT_EQ(controller->PlaySFX(AudioClipReference{"CollectGoldSfxAudio"}), nullptr);
    auto* anchor = world.CreateGameObject("anchor");
    EXPECT_EQ(controller->Play3DSFX(eAudioSfxName::TargetHitSfx, &anchor->transform(), 0.3f),
              nullptr);
    EXPECT_EQ(controller->Play3DSFX(Dc(1), &anchor->transform(), 0.3f), nullptr);
    EXPECT_TRUE(controller->sfxs().empty());

    // A clip handed over directly does play while muted, only silently, which is why it can be
    // heard as soon as the mute ends below.
    auto sample = controller->PlaySFX(Dc(1));
    ASSERT_TRUE(sample);
    EXPECT_TRUE(sample->source()->isPlaying());
    EXPECT_EQ(Level(), 0.f);  // through "DefaultSFX" at −144 dB

    controller->SetAndSaveSFXMute(false);
    // Unmuting stores full volume.
    EXPECT_EQ(settings.sfxVolume(), 1.f);
    EXPECT_NEAR(Level(), 1.f, 1e-3);
    EXPECT_EQ(events, (std::vector<bool>{true, false}));
}

TEST_F(AudioControllerTest, SoundtrackMuteIsStoredAndAnnounced) {
    std::vector<bool> events;
    controller->OnSoundtrackStateChagnedEvent.Subscribe([&](bool m) { events.push_back(m); });
    controller->SetAndSaveSoundtrackMuted(true);
    EXPECT_EQ(settings.soundtrackVolume(), 0.f);
    EXPECT_EQ(Param("soundtrackVolume"), -144.f);
    // Muting the soundtrack takes the ambience down with it.
    EXPECT_EQ(Param("ambientVolume"), -144.f);
    controller->SetAndSaveSoundtrackMuted(false);
    EXPECT_EQ(settings.soundtrackVolume(), 1.f);
    // One mark for the mute and one for the unmute.
    EXPECT_EQ(settings.markCount(), 2);
    EXPECT_EQ(events, (std::vector<bool>{true, false}));
}

TEST_F(AudioControllerTest, PlayModes) {
    auto clip = Dc(2);
    auto first = controller->PlaySFX(clip, eAudioSfxPlayMode::PlayOnce, 1.f);
    // Six frames of a thirtieth of a second are 0.2 s of playback.
    Frames(6);
    float playedFor = first->source()->time();
    EXPECT_NEAR(playedFor, 0.2f, 0.02f);

    // PlayOnce while it plays: nothing happens.
    EXPECT_EQ(controller->PlaySFX(clip, eAudioSfxPlayMode::PlayOnce, 0.3f), first);
    EXPECT_EQ(controller->sfxs().size(), 1u);
    // The ignored call must not change the volume either: its 0.3 is dropped.
    EXPECT_EQ(first->volume(), 1.f);
    EXPECT_NEAR(first->source()->time(), playedFor, 1e-4);

    // SkipToStart: the same channel restarts at the new volume.
    EXPECT_EQ(controller->PlaySFX(clip, eAudioSfxPlayMode::SkipToStart, 0.4f), first);
    EXPECT_EQ(controller->sfxs().size(), 1u);
    EXPECT_EQ(first->volume(), 0.4f);
    EXPECT_NEAR(first->source()->time(), 0.f, 1e-4);
    Frames(1);
    EXPECT_NEAR(first->source()->time(), kFrame, 0.01f);

    // Overlap: a second channel.
    auto second = controller->PlaySFX(clip, eAudioSfxPlayMode::Overlap, 0.5f);
    EXPECT_NE(second, first);
    EXPECT_NE(second->source(), first->source());
    EXPECT_EQ(controller->sfxs().size(), 2u);
    // Both channels play a clip of level 1, so their volumes add up: 0.4 for the restarted one and
    // 0.5 for the overlapping one.
    EXPECT_NEAR(Level(), 0.9f, 1e-3);
}

TEST_F(AudioControllerTest, TheSixthEffectAddsAPooledChannel) {
    // Each call passes a newly made clip, so none of them counts as already playing and each takes
    // a channel of its own.
    for (int i = 0; i < 5; ++i) controller->PlaySFX(Dc(1));
    EXPECT_EQ(controller->defaultSFXAudioSources().size(), 5u);
    controller->PlaySFX(Dc(1));
    EXPECT_EQ(controller->defaultSFXAudioSources().size(), 6u);
    EXPECT_EQ(controller->sfxs().size(), 6u);
    std::vector<engine::AudioSource*> onParent;
    controller->gameObject()->transform().Find("SFX")->gameObject()->GetComponents(onParent);
    // The added channel sits on the same "SFX" object as the first five.
    EXPECT_EQ(onParent.size(), 6u);
}

TEST_F(AudioControllerTest, FinishedEffectsLeaveTheListAndFreeTheirChannel) {
    auto sample = controller->PlaySFX(Dc(0.1f));
    engine::AudioSource* channel = sample->source();
    EXPECT_EQ(channel, controller->defaultSFXAudioSources()[0].get());
    // The clip lasts three frames; the other three leave room for its end to be noticed and the
    // sample removed.
    Frames(6);
    EXPECT_TRUE(controller->sfxs().empty());
    EXPECT_EQ(channel->clip(), nullptr);
    // The freed channel is the first free one again; the pool does not grow.
    EXPECT_EQ(controller->PlaySFX(Dc(0.1f))->source(), channel);
    EXPECT_EQ(controller->defaultSFXAudioSources().size(), 5u);
}

TEST_F(AudioControllerTest, AnEffectThatJustEndedPlaysAgain) {
    auto clip = Dc(0.1f);
    controller->PlaySFX(clip, eAudioSfxPlayMode::SkipToStart);
    // Three frames are exactly the 0.1 s of the clip.
    Frames(3);
    // The clip has ended in the mixer; the sample has not been updated since.
    audio->Update(0.1f);
    auto again = controller->PlaySFX(clip, eAudioSfxPlayMode::SkipToStart);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->source()->isPlaying());
    Frames(1);
    // A single entry shows that the ended sample was not left in the list beside the one now
    // playing.
    EXPECT_EQ(controller->sfxs().size(), 1u);
    EXPECT_EQ(controller->sfxs()[0], again);
}

TEST_F(AudioControllerTest, LoopingEffectsRestartUntilStopped) {
    auto sample = controller->PlaySFX(Dc(0.1f), eAudioSfxPlayMode::PlayOnce, 1.f, true);
    int playingFrames = 0;
    for (int i = 0; i < 12; ++i) {
        Frames(1);
        playingFrames += sample->source()->isPlaying();
    }
    // Restarted by the sample after each end: at most one silent frame per 3-frame clip.
    EXPECT_GE(playingFrames, 8);
    ASSERT_EQ(controller->sfxs().size(), 1u);
    // After several ends the sample still holds its channel and its clip, where an effect that
    // does not loop would have given both up.
    EXPECT_EQ(sample->source()->clip(), sample->GetFirstClip());
    sample->Stop(true);
    EXPECT_TRUE(controller->sfxs().empty());
    EXPECT_EQ(sample->source()->clip(), nullptr);
}

TEST_F(AudioControllerTest, CrossfadeStartsTheNewMusicAndRisesOverOneSecond) {
    controller->PlayCrossfadeSoundtrack(eAudioSoundtrackName::WorldSoundtrack,
                                        AudioDefs::SoundtrackVolume);
    ASSERT_TRUE(controller->soundtrackClip());
    EXPECT_EQ(controller->soundtrackClip()->name(), "WorldSoundtrackAudio");
    AudioSample* music = controller->soundtrack();
    EXPECT_TRUE(music->source()->isPlaying());
    EXPECT_LT(music->volume(), 0.05f);
    Frames(15);
    // Half of the one-second fade has passed, so the volume is about half of its 0.5 target.
    EXPECT_NEAR(music->volume(), 0.25f, 0.03f);
    // This makes 35 frames in all, past the 30 of the fade; the volume must rest on the target and
    // not run beyond it.
    Frames(20);
    EXPECT_FLOAT_EQ(music->volume(), 0.5f);

    // The same clip again changes nothing: no restart, no new fade.
    float position = music->source()->time();
    controller->PlayCrossfadeSoundtrack(eAudioSoundtrackName::WorldSoundtrack, 0.1f);
    Frames(3);
    // The second call asked for 0.1, which is ignored because its clip is the one already playing.
    EXPECT_FLOAT_EQ(music->volume(), 0.5f);
    EXPECT_GT(music->source()->time(), position);

    controller->PlayCrossfadeAmbient(eAudioAmbienceName::SeaAmbiance, AudioDefs::SeaAmbianceVolume);
    ASSERT_TRUE(controller->ambientClip());
    EXPECT_EQ(controller->ambientClip()->name(), "SeaAmbianceAudio");
    Frames(35);
    EXPECT_FLOAT_EQ(controller->ambient()->volume(), 0.1f);
    EXPECT_EQ(controller->ambient()->source()->outputAudioMixerGroup()->name(), "Ambience");
    EXPECT_EQ(music->source()->outputAudioMixerGroup()->name(), "Soundtrack");
}

TEST_F(AudioControllerTest, CrossfadeToOtherMusicSwitchesAtOnce) {
    auto a = Dc(5, 0.25f), b = Dc(5, 0.5f);
    auto next = a;
    // The loader ignores the key and returns whatever next points to. Both calls below ask for the
    // same soundtrack name but get different clips, so the switch has to depend on the clip and
    // not on the name.
    SetAudioClipLoadFunction([&](const std::string&) { return next; });
    controller->PlayCrossfadeSoundtrack(eAudioSoundtrackName::WorldSoundtrack, 1.f);
    Frames(40);
    EXPECT_FLOAT_EQ(controller->soundtrack()->volume(), 1.f);
    next = b;
    controller->PlayCrossfadeSoundtrack(eAudioSoundtrackName::WorldSoundtrack, 1.f);
    EXPECT_EQ(controller->soundtrackClip(), b);
    // Both fades run; the rising one is heard.
    Frames(15);
    EXPECT_NEAR(controller->soundtrack()->volume(), 0.5f, 0.04f);
    // The new clip has level 0.5, so at half volume about 0.25 is heard. The old one, halfway
    // down, would add about 0.125 if it still sounded, well outside the tolerance.
    EXPECT_NEAR(Level(), 0.5f * controller->soundtrack()->volume(), 0.02f);
}

TEST_F(AudioControllerTest, FadeOfZeroDurationCallsBackAtOnceAndKeepsTheVolume) {
    controller->PlaySoundtrack(Dc(5));
    controller->soundtrack()->SetVolume(0.3f);
    int calls = 0;
    // With no duration the callback runs inside the call, and the target of 0.9 is not applied.
    controller->FadeSoundtrack(0.3f, 0.9f, 0.f, [&](AudioSample&) { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(controller->soundtrack()->volume(), 0.3f);

    controller->FadeSoundtrack(0.5f, 0.2f, 1.f, [&](AudioSample&) { ++calls; });
    // 29 frames are about 0.97 s, just short of the fade's second, so the callback must still be
    // waiting; two more frames pass it.
    Frames(29);
    EXPECT_EQ(calls, 1);
    Frames(2);
    EXPECT_EQ(calls, 2);
    EXPECT_FLOAT_EQ(controller->soundtrack()->volume(), 0.2f);

    // No clip set: no fade.
    controller->StopSoundtrack();
    // With the clip gone, even a fade of zero duration does not call back.
    controller->FadeSoundtrack(0.2f, 0.9f, 0.f, [&](AudioSample&) { ++calls; });
    EXPECT_EQ(calls, 2);
}

TEST_F(AudioControllerTest, PositionalOneShot) {
    auto* ship = world.CreateGameObject("ship");
    ship->transform().SetPosition({3, 4, 5});
    auto* gun = world.CreateGameObject("gun", &ship->transform());
    // The gun's offset is relative to the ship at (3, 4, 5), which puts it at (4, 4, 5) in the
    // world.
    gun->transform().SetLocalPosition({1, 0, 0});
    auto clip = Dc(0.5f);
    engine::AudioSource* shot = controller->Play3DSFX(clip, &gun->transform(), 0.3f);
    ASSERT_TRUE(shot);
    // The reference turns false once the object is destroyed, which is how its removal is observed
    // further down.
    engine::Ref<engine::GameObject> object = shot->gameObject();
    EXPECT_EQ(object->name(), "One shot audio");
    // Having no parent, the sound stays where it was fired and does not follow the gun.
    EXPECT_EQ(object->transform().parent(), nullptr);
    EXPECT_FLOAT_EQ(object->transform().position().x, 4);
    EXPECT_FLOAT_EQ(object->transform().position().z, 5);
    EXPECT_EQ(shot->spatialBlend(), 1.f);
    EXPECT_EQ(shot->volume(), 0.3f);
    EXPECT_EQ(shot->minDistance(), 50.f);
    EXPECT_EQ(shot->maxDistance(), 70.f);
    EXPECT_EQ(shot->rolloffMode(), engine::AudioRolloffMode::Linear);
    // With no mixer group the effects volume does not reach this source, so a mute has to be
    // applied by not starting the shot at all.
    EXPECT_EQ(shot->outputAudioMixerGroup(), nullptr);
    EXPECT_TRUE(shot->isPlaying());
    // Heard from the camera at the origin, 7.5 units away, inside the minimum distance: full
    // volume, panned to the right.
    Frames(1);
    const auto& out = offline->captured();
    EXPECT_NEAR(out.back(), 0.3f, 1e-3);
    // The distance is the root of 16 + 16 + 25, about 7.5. The left side is reduced by x over
    // distance, 4 / 7.5, which leaves about 0.14 of the 0.3 heard on the right.
    EXPECT_NEAR(out[out.size() - 2], 0.3f * (1 - 4 / 7.5f), 0.01f);
    // With the frame above this makes 14 frames, about 0.47 s, so the 0.5 s clip is still playing;
    // after two more it has ended and its object is gone.
    Frames(13);
    EXPECT_TRUE(object);
    Frames(2);
    EXPECT_FALSE(object);
    // By name, from the catalogue.
    EXPECT_TRUE(controller->Play3DSFX(eAudioSfxName::TargetHitSfx, &ship->transform(), 0.3f));
}

TEST_F(AudioControllerTest, TheListenerMovesBetweenCameraAndBattle) {
    ASSERT_TRUE(controller->audioListener());
    EXPECT_EQ(controller->audioListener()->gameObject(), camera);
    auto* holder = world.CreateGameObject("listener holder");
    holder->transform().SetPosition({100, 0, 0});
    // Held as a reference so that the test can see the old listener disappear.
    engine::Ref<engine::AudioListener> old = controller->audioListener();
    controller->AttachAudioListener(holder);
    EXPECT_EQ(controller->audioListener()->gameObject(), holder);
    EXPECT_EQ(audio->listener(), controller->audioListener());
    // The new listener counts at once, but the removal of the old one and the new position are
    // checked after a frame has run.
    Frames(1);
    EXPECT_FALSE(old);
    EXPECT_FLOAT_EQ(audio->listenerPosition().x, 100);
    controller->ReleaseAudioListener();
    EXPECT_EQ(controller->audioListener()->gameObject(), camera);
    Frames(1);
    // Releasing takes the listener off the holder and leaves the holder object itself alive.
    EXPECT_EQ(holder->GetComponent<engine::AudioListener>(), nullptr);
    EXPECT_FLOAT_EQ(audio->listenerPosition().x, 0);
    controller->AttachAudioListener(nullptr);
    EXPECT_EQ(controller->audioListener()->gameObject(), camera) << "no holder: the camera";
}

TEST_F(AudioControllerTest, PauseAllAndUnpauseAll) {
    controller->PlaySoundtrack(Dc(5, 0.25f));
    controller->PlayAmbient(Dc(5, 0.25f), 1);
    auto effect = controller->PlaySFX(Dc(5, 0.25f));
    // Three channels of 0.25 each add up to 0.75.
    EXPECT_NEAR(Level(), 0.75f, 1e-3);
    controller->PauseAll();
    EXPECT_TRUE(controller->soundtrack()->isPaused);
    EXPECT_TRUE(controller->ambient()->isPaused);
    EXPECT_TRUE(effect->isPaused);
    EXPECT_EQ(Level(), 0.f);
    Frames(5);
    EXPECT_EQ(controller->sfxs().size(), 1u);  // paused effects stay
    controller->UnpauseAll();
    EXPECT_NEAR(Level(), 0.75f, 1e-3);
    controller->PauseAllSFX();
    // Pausing the effects alone takes away one 0.25 and leaves the music and the ambience.
    EXPECT_NEAR(Level(), 0.5f, 1e-3);
    controller->UnpauseAllSFX();
    EXPECT_NEAR(Level(), 0.75f, 1e-3);
}

TEST_F(AudioControllerTest, ReturningWithDeviceMusicPlayingSilencesTheSoundtrack) {
    controller->PlaySoundtrack(Dc(5));
    bool deviceMusic = false;
    // The query captures the local variable by reference, so changing that variable below changes
    // the answer.
    controller->SetDeviceMusicPlayingQuery([&] { return deviceMusic; });
    controller->ApplicationFocusChangedHandler(true);
    EXPECT_EQ(controller->soundtrack()->volume(), 1.f);
    deviceMusic = true;
    // Losing the focus leaves the volume alone even while device music plays; the soundtrack is
    // silenced on the return.
    controller->ApplicationFocusChangedHandler(false);
    EXPECT_EQ(controller->soundtrack()->volume(), 1.f);
    controller->ApplicationFocusChangedHandler(true);
    EXPECT_EQ(controller->soundtrack()->volume(), 0.f);
}

TEST_F(AudioControllerTest, PlaylistsPlayInOrderThenEnd) {
    auto* source = world.CreateGameObject("channel")->AddComponent<engine::AudioSource>();
    // This sample does not belong to the controller, so the test has to call ManualUpdate itself
    // after each frame.
    AudioSample sample(source);
    int stops = 0;
    sample.OnStopCallback = [&](AudioSample&) { ++stops; };
    auto a = Dc(0.1f), b = Dc(0.1f);
    sample.SetUpClips(std::vector<AudioSample::Clip>{a, b}, nullptr);
    sample.Play(0);
    // The first clip ends after three frames, so five frames are enough to move on to the second
    // but not to finish it.
    for (int i = 0; i < 5; ++i) {
        Frames(1);
        sample.ManualUpdate();
    }
    EXPECT_EQ(sample.currentClipIndex(), 1);
    EXPECT_EQ(source->clip(), b);
    // Going from one clip to the next is not a stop, so the callback waits for the end of the
    // list.
    EXPECT_EQ(stops, 0);
    for (int i = 0; i < 5; ++i) {
        Frames(1);
        sample.ManualUpdate();
    }
    EXPECT_EQ(stops, 1);
}

TEST_F(AudioControllerTest, LoadingClipsByKeyLogsAndRethrowsAFailure) {
    auto* source = world.CreateGameObject("channel")->AddComponent<engine::AudioSource>();
    AudioSample sample(source);
    auto* group = controller->masterMixer()->FindMatchingGroups("DefaultSFX")[0];
    auto ok = sample.SetUpClips(
        std::vector<std::string>{"RewardSfxAudio", "IndividualRewardSfxAudio"}, group);
    // The load is complete when the call returns; no frame has to run first.
    ASSERT_TRUE(ok.done());
    EXPECT_FALSE(ok.failed());
    ASSERT_EQ(sample.clips().size(), 2u);
    EXPECT_EQ(sample.clips()[1]->name(), "IndividualRewardSfxAudio");
    EXPECT_EQ(source->outputAudioMixerGroup(), group);

    test::LogCapture log;
    auto bad = sample.SetUpClip(std::string("NoSuchSoundAudio"), group);
    EXPECT_TRUE(bad.failed());
    EXPECT_TRUE(log.Contains("NoSuchSoundAudio"));
    // The failure is kept in the returned task and thrown again when its result is asked for;
    // failed() can be asked without an exception.
    EXPECT_THROW(bad.result(), std::runtime_error);
    EXPECT_EQ(sample.clips().size(), 2u);  // unchanged
    // Addresses never reach outside the audio folder.
    EXPECT_EQ(LoadAudioClip("../audio/RewardSfxAudio"), nullptr);
}

TEST(AudioAssetsTest, EveryNamedSoundHasAnAssetAndTheLoopsAreSeamless) {
    engine::ContentRoot::SetFolder(VARNHOLT_ASSETS_DIR);
    // Counting starts at 1, so the enum's value 0 is not expected to have an asset.
    for (int i = 1; i < kAudioSfxNameCount; ++i) {
        std::string key = AudioDefs::GetAssetKey(static_cast<eAudioSfxName>(i));
        auto clip = LoadAudioClip(key);
        ASSERT_TRUE(clip) << key;
        EXPECT_GT(clip->length(), 0.05f) << key;
        EXPECT_LT(clip->length(), 4.f) << key;
    }
    auto music = LoadAudioClip(AudioDefs::GetAssetKey(eAudioSoundtrackName::WorldSoundtrack));
    auto sea = LoadAudioClip(AudioDefs::GetAssetKey(eAudioAmbienceName::SeaAmbiance));
    ASSERT_TRUE(music);
    ASSERT_TRUE(sea);
    EXPECT_GE(music->length(), 60.f);
    for (auto& loop : {music, sea}) {
        // The step across the seam is no larger than steps inside the sound.
        const float* s = loop->data();
        int64_t n = loop->samples();
        // The seam is the jump from the last sample back to the first when the loop repeats. The
        // typical step is the mean of the n - 1 jumps between neighbouring samples.
        float seam = std::fabs(s[0] - s[n - 1]), typical = 0;
        for (int64_t i = 1; i < n; ++i) typical += std::fabs(s[i] - s[i - 1]);
        typical /= float(n - 1);
        // A jump of up to eight mean steps is accepted, since steps inside a sound vary around
        // their mean; a larger one fails the test.
        EXPECT_LT(seam, 8 * typical) << loop->name();
    }
}

}  // namespace
