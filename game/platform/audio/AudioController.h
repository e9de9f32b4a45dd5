// The game's one sound service: a soundtrack channel, an ambience channel and a growing pool of
// effect channels, each routed to its group of the authored mixer ("Soundtrack", "Ambience",
// "DefaultSFX"), plus positional one-shots in the world. It maps the stored volume settings to
// the mixer's decibel parameters, applies the mute flags, and moves the listening point.
//
// Authored: the two channels, the object that carries effect channels, the mixer and its
// default snapshot (SetUp before the object comes alive; Create builds the standard set-up).
// Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/life.h"
#include "game/platform/audio/AudioClipLoader.h"
#include "game/platform/audio/AudioDefs.h"
#include "game/platform/audio/AudioSample.h"
#include "game/platform/audio/IAudioSettings.h"

namespace engine {
class AudioClip;
class AudioListener;
class AudioMixer;
class AudioMixerGroup;
class AudioMixerSnapshot;
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

namespace varnholt {

class AudioController : public engine::Component {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    static constexpr int _kSFXAudioSourcesToCreate = 5;
    static constexpr float _kSnapshotTransitionTime = 0.5f;
    // The authored mixer, in the content folder.
    static constexpr const char* kMasterMixerPath = "audio/MasterMixer.json";

    AudioController();
    ~AudioController() override;

    // The standard authored set-up under `parent`: an "AudioController" object with the
    // controller, children "Soundtrack" and "Ambience" (looping channels) and "SFX" (the
    // effect channels), on the mixer of kMasterMixerPath.
    static AudioController* Create(engine::GameObject* parent);
    // The authored fields; call before the controller comes alive.
    void SetUp(engine::AudioSource* soundtrackSource, engine::AudioSource* ambienceSource,
               engine::GameObject* defaultSFXSourceParent, engine::AudioMixer* masterMixer,
               engine::AudioMixerSnapshot* defaultMixerSnapshot);

    // ---- connections made by the application
    // The stored volumes (the settings save record); none given: in-memory defaults.
    void SetSettings(IAudioSettings* settings);
    IAudioSettings& settings() const { return *_settings; }
    // The main camera's object, which carries the listener outside battles.
    static void SetMainCameraProvider(std::function<engine::GameObject*()> provider);
    // Whether the device's own music player is playing (the platform service answers).
    void SetDeviceMusicPlayingQuery(std::function<bool()> query);

    // ---- settings
    void SetAudioStates();
    static float LinearToDecibel(float linear);
    void SetSoundtrackVolume(float value);
    void SetSFXVolume(float value);
    void SetMasterVolume(float value);
    void SetAndSaveSoundtrackMuted(bool muted);
    void SetAndSaveSFXMute(bool muted);
    bool IsSFXMuted() const;
    void SetAudioSnapshot(eAudioSnapshotType snapshotType);

    // ---- soundtrack and ambience
    void PlayCrossfadeSoundtrack(eAudioSoundtrackName soundtrackName, float toVolume);
    void PlaySoundtrack(Clip clip);
    void FadeSoundtrack(float from, float to, float duration,
                        std::function<void(AudioSample&)> onComplete = nullptr);
    void StopSoundtrack();
    void PauseSoundtrack();
    void UnpauseSoundtrack();
    AudioSample* PlayCrossfadeAmbient(eAudioAmbienceName clipName, float toVolume);
    AudioSample* PlayAmbient(Clip clip, float volume);
    void FadeAmbient(float from, float to, float duration,
                     std::function<void(AudioSample&)> onComplete = nullptr);
    void StopAmbience();
    void PauseAmbient();
    void UnpauseAmbient();
    void PauseAll();
    void UnpauseAll();

    // ---- effects (nullptr when nothing was started)
    std::shared_ptr<AudioSample> PlaySFX(eAudioSfxName clipName,
                                         eAudioSfxPlayMode playMode = eAudioSfxPlayMode::PlayOnce,
                                         float volume = 1.f, bool loop = false);
    std::shared_ptr<AudioSample> PlaySFX(const AudioClipReference& assetReference,
                                         eAudioSfxPlayMode playMode = eAudioSfxPlayMode::PlayOnce,
                                         float volume = 1.f, bool loop = false);
    // Plays whatever the mute flag says (the timeline's effect clips use it).
    std::shared_ptr<AudioSample> PlaySFX(Clip audioClip,
                                         eAudioSfxPlayMode playMode = eAudioSfxPlayMode::PlayOnce,
                                         float volume = 1.f, bool loop = false);
    engine::AudioSource* Play3DSFX(eAudioSfxName clipName, engine::Transform* parentTransform,
                                   float volume = 1.f);
    engine::AudioSource* Play3DSFX(const AudioClipReference& assetReference,
                                   engine::Transform* parentTransform, float volume = 1.f);
    engine::AudioSource* Play3DSFX(Clip audioClip, engine::Transform* parentTransform,
                                   float volume = 1.f);
    void PauseAllSFX();
    void UnpauseAllSFX();

    // ---- listener
    void AttachAudioListener(engine::GameObject* object);
    void ReleaseAudioListener();

    // The application came back from the background (true) or went to it (false).
    void ApplicationFocusChangedHandler(bool hasFocus);

    engine::Event<bool> OnSFXStateChangedEvent;
    engine::Event<bool> OnSoundtrackStateChagnedEvent;

    // ---- state, for the debug view and tests
    AudioSample* soundtrack() const { return _soundtrack.get(); }
    AudioSample* ambient() const { return _ambient.get(); }
    const Clip& soundtrackClip() const { return _soundtrackClip; }
    const Clip& ambientClip() const { return _ambientClip; }
    const std::vector<std::shared_ptr<AudioSample>>& sfxs() const { return _sfxs; }
    const std::vector<engine::Ref<engine::AudioSource>>& defaultSFXAudioSources() const {
        return _defaultSFXAudioSources;
    }
    engine::AudioListener* audioListener() const { return _audioListener.get(); }
    engine::AudioMixer* masterMixer() const { return _masterMixer; }
    engine::AudioMixerSnapshot* currentAudioMixerSnapshot() const {
        return _currentAudioMixerSnapshot;
    }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::AudioSource* AddSFXAudioSource();
    engine::AudioSource* GetFreeSFXAudioSource();
    void SFXDestroyedHandler(AudioSample& sample);
    engine::GameObject* MainCameraObject() const;
    engine::Task<void> DestroyAfter(engine::Ref<engine::GameObject> object, float seconds);

    engine::Ref<engine::AudioSource> _soundtrackSource, _ambienceSource;
    engine::Ref<engine::GameObject> _defaultSFXSourceParent;
    engine::AudioMixerSnapshot* _defaultMixerSnapshot = nullptr;
    engine::AudioMixerSnapshot* _currentAudioMixerSnapshot = nullptr;
    engine::AudioMixer* _masterMixer = nullptr;
    engine::AudioMixerGroup* _soundtrackMixer = nullptr;
    engine::AudioMixerGroup* _ambienceMixer = nullptr;
    engine::AudioMixerGroup* _defaultSfxMixer = nullptr;

    std::unique_ptr<AudioSample> _soundtrack, _ambient;
    std::vector<std::shared_ptr<AudioSample>> _sfxs;
    Clip _soundtrackClip, _ambientClip;
    std::vector<engine::Ref<engine::AudioSource>> _defaultSFXAudioSources;
    engine::Ref<engine::AudioListener> _audioListener;

    AudioSettingsValues _defaultSettings;
    IAudioSettings* _settings = &_defaultSettings;
    std::function<bool()> _isDeviceMusicPlaying;
};

}  // namespace varnholt
