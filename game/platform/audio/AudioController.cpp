// Sections: Settings, Soundtrack and ambience, Effects, Listener.
#include "game/platform/audio/AudioController.h"

#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_engine.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/world.h"
#include "engine/system/content_root.h"

namespace varnholt {

namespace {

// A static inside the function exists from its first use, whatever the order in which other
// statics are set up. It is shared by all controllers and outlives them.
std::function<engine::GameObject*()>& MainCameraProvider() {
    static std::function<engine::GameObject*()> provider;
    return provider;
}

// Gives nullptr both for a missing mixer and for a name without a match, so Awake can look its
// groups up without checking first.
engine::AudioMixerGroup* FirstGroup(engine::AudioMixer* mixer, const char* name) {
    if (!mixer) return nullptr;
    auto groups = mixer->FindMatchingGroups(name);
    return groups.empty() ? nullptr : groups.front();
}

}  // namespace

AudioController::AudioController() = default;
AudioController::~AudioController() = default;

AudioController* AudioController::Create(engine::GameObject* parent) {
    // Without a parent there has to be a current world, as the pointer is dereferenced unchecked.
    engine::World& world = parent ? parent->world() : *engine::World::current();
    engine::AudioMixer* mixer = nullptr;
    if (engine::AudioEngine* audio = engine::AudioEngine::current()) {
        // A mixer that is already loaded is reused. With no audio engine it stays null, and the
        // volume setters then do nothing.
        mixer = audio->FindMixer("MasterMixer");
        if (!mixer) mixer = audio->LoadMixer(engine::ContentRoot::Path(kMasterMixerPath));
    }
    engine::World::ConstructionScope scope(world);
    engine::GameObject* root =
        world.CreateGameObject("AudioController", parent ? &parent->transform() : nullptr);
    auto* soundtrack = world.CreateGameObject("Soundtrack", &root->transform())
                           ->AddComponent<engine::AudioSource>();
    soundtrack->SetLoop(true);
    auto* ambience =
        world.CreateGameObject("Ambience", &root->transform())->AddComponent<engine::AudioSource>();
    ambience->SetLoop(true);
    engine::GameObject* sfx = world.CreateGameObject("SFX", &root->transform());
    auto* controller = root->AddComponent<AudioController>();
    // Awake wraps the two sources and looks up the groups from what is stored here, so SetUp has
    // to be called before Awake runs.
    controller->SetUp(soundtrack, ambience, sfx, mixer,
                      mixer ? mixer->FindSnapshot("Default") : nullptr);
    return controller;
}

void AudioController::SetUp(engine::AudioSource* soundtrackSource,
                            engine::AudioSource* ambienceSource,
                            engine::GameObject* defaultSFXSourceParent,
                            engine::AudioMixer* masterMixer,
                            engine::AudioMixerSnapshot* defaultMixerSnapshot) {
    _soundtrackSource = soundtrackSource;
    _ambienceSource = ambienceSource;
    _defaultSFXSourceParent = defaultSFXSourceParent;
    _masterMixer = masterMixer;
    _defaultMixerSnapshot = defaultMixerSnapshot;
}

void AudioController::SetSettings(IAudioSettings* settings) {
    // Null selects the controller's own defaults, so the methods that read _settings need no check
    // of their own after this call.
    _settings = settings ? settings : &_defaultSettings;
}

void AudioController::SetMainCameraProvider(std::function<engine::GameObject*()> provider) {
    MainCameraProvider() = std::move(provider);
}

void AudioController::SetDeviceMusicPlayingQuery(std::function<bool()> query) {
    _isDeviceMusicPlaying = std::move(query);
}

void AudioController::Awake() {
    // Music and ambience each have one sample for the controller's whole life; a change of track
    // puts another clip into it. Effects get a new sample for each play instead.
    _soundtrack = std::make_unique<AudioSample>(_soundtrackSource.get());
    _ambient = std::make_unique<AudioSample>(_ambienceSource.get());
    // Sources made ahead for the effects; GetFreeSFXAudioSource adds more when they are all in
    // use.
    for (int i = 0; i < _kSFXAudioSourcesToCreate; ++i) AddSFXAudioSource();
    _soundtrackMixer = FirstGroup(_masterMixer, "Soundtrack");
    _ambienceMixer = FirstGroup(_masterMixer, "Ambience");
    _defaultSfxMixer = FirstGroup(_masterMixer, "DefaultSFX");
    engine::GameObject* camera = MainCameraObject();
    engine::AudioListener* listener = camera->GetComponent<engine::AudioListener>();
    // A listener the camera already has is taken over, so that it does not end up with two.
    _audioListener = listener ? listener : camera->AddComponent<engine::AudioListener>();
}

void AudioController::Update() {
    if (_soundtrack) _soundtrack->ManualUpdate();
    if (_ambient) _ambient->ManualUpdate();
    // A copy: a finishing sample removes itself from the list while it is updated.
    std::vector<std::shared_ptr<AudioSample>> samples = _sfxs;
    // The copied pointers also keep an erased sample alive until the loop is over. A sample
    // started during the loop gets its first update in the next call.
    for (auto& sample : samples) sample->ManualUpdate();
}

// The provider is asked anew at each call. A new camera is therefore picked up when a listener is
// next attached, not at the moment the camera changes.
engine::GameObject* AudioController::MainCameraObject() const {
    if (auto& provider = MainCameraProvider())
        if (engine::GameObject* camera = provider()) return camera;
    // No camera yet: the service's own object keeps a listening point.
    return gameObject();
}

// [SECTION] Settings

void AudioController::SetAudioStates() {
    // Applies the stored volumes to the mixer only: nothing is marked for saving and no event is
    // raised.
    SetSoundtrackVolume(_settings->soundtrackVolume());
    SetSFXVolume(_settings->sfxVolume());
}

// Expects a value of zero or more, as a negative one has no logarithm and gives NaN. 1 gives 0 dB,
// 0.5 about -6 dB and 0.1 gives -20 dB. Zero is handled apart because its logarithm is minus
// infinity, which -144 dB stands in for.
float AudioController::LinearToDecibel(float linear) {
    if (linear == 0) return -144.f;
    return 20.f * std::log10(linear);
}

void AudioController::SetSoundtrackVolume(float value) {
    if (!_masterMixer) return;
    // One setting drives both mixer parameters, so muting the music mutes the ambience with it.
    float db = LinearToDecibel(value);
    _masterMixer->SetFloat("ambientVolume", db);
    _masterMixer->SetFloat("soundtrackVolume", db);
}

void AudioController::SetSFXVolume(float value) {
    if (_masterMixer) _masterMixer->SetFloat("sfxVolume", LinearToDecibel(value));
}

void AudioController::SetMasterVolume(float value) {
    if (_masterMixer) _masterMixer->SetFloat("masterVolume", value);
}

void AudioController::SetAndSaveSoundtrackMuted(bool muted) {
    // Unmuting goes to full volume, 1 or 0 dB, not to an earlier level. The event comes last, so
    // its listeners already find the new state in the mixer and the settings.
    SetSoundtrackVolume(muted ? 0.f : 1.f);
    _settings->SetSoundtrackMuted(muted);
    _settings->MarkForSave();
    OnSoundtrackStateChagnedEvent.Invoke(muted);
}

void AudioController::SetAndSaveSFXMute(bool muted) {
    SetSFXVolume(muted ? 0.f : 1.f);
    _settings->SetSfxMuted(muted);
    _settings->MarkForSave();
    OnSFXStateChangedEvent.Invoke(muted);
}

bool AudioController::IsSFXMuted() const {
    // Asks the settings, not the mixer: a bare SetSFXVolume(0) silences the mixer group, but
    // effects are still loaded and started.
    return engine::Mathf::Approximately(_settings->sfxVolume(), 0.f);
}

void AudioController::SetAudioSnapshot(eAudioSnapshotType) {
    // Without a snapshot there is nothing to go to, and a repeated call for the current one must
    // not start the transition again.
    if (!_defaultMixerSnapshot || _defaultMixerSnapshot == _currentAudioMixerSnapshot) return;
    _defaultMixerSnapshot->TransitionTo(_kSnapshotTransitionTime);
    _currentAudioMixerSnapshot = _defaultMixerSnapshot;
}

// [SECTION] Soundtrack and ambience

void AudioController::PlayCrossfadeSoundtrack(eAudioSoundtrackName soundtrackName, float toVolume) {
    // The load blocks, even for the track that is already set. Tracks are compared by pointer, so
    // that track is recognised only when the loader hands out the same shared clip again.
    Clip clip = LoadAudioClip(AudioDefs::GetAssetKey(soundtrackName));
    // A failed load is logged by the loader; the music playing now keeps playing.
    if (!clip || clip == _soundtrackClip) return;
    if (_soundtrackClip)
        StartRoutine(_soundtrack->FadeVolume(_soundtrack->volume(), 0.f,
                                             AudioDefs::SoundtrackFadeDuration, nullptr));
    PlaySoundtrack(clip);
    StartRoutine(
        _soundtrack->FadeVolume(0.f, toVolume, AudioDefs::SoundtrackFadeDuration, nullptr));
}

void AudioController::PlaySoundtrack(Clip clip) {
    if (clip == _soundtrackClip) return;
    // Copied before the move below empties the parameter. The field is what later calls compare
    // with to tell whether a track is already set.
    _soundtrackClip = clip;
    _soundtrack->SetUpClip(std::move(clip), _soundtrackMixer);
    _soundtrack->Play(0);
}

void AudioController::FadeSoundtrack(float from, float to, float duration,
                                     std::function<void(AudioSample&)> onComplete) {
    // With no track set no fade starts and onComplete is never called, so a caller must not wait
    // for it.
    if (!_soundtrackClip) return;
    StartRoutine(_soundtrack->FadeVolume(from, to, duration, std::move(onComplete)));
}

void AudioController::StopSoundtrack() {
    _soundtrack->Stop(false);
    // Forgetting the clip lets the same track be started again; were it kept, PlaySoundtrack would
    // take it for the current one and return.
    _soundtrackClip = nullptr;
}

// Pausing keeps the clip, so asking PlaySoundtrack for the paused track does not resume it;
// UnpauseSoundtrack has to.
void AudioController::PauseSoundtrack() { _soundtrack->Pause(); }
void AudioController::UnpauseSoundtrack() { _soundtrack->Unpause(); }

AudioSample* AudioController::PlayCrossfadeAmbient(eAudioAmbienceName clipName, float toVolume) {
    Clip clip = LoadAudioClip(AudioDefs::GetAssetKey(clipName));
    // The sample is returned after a failed load as well, so a result that is not null does not
    // mean the requested clip is playing. The controller keeps ownership of it.
    if (!clip || clip == _ambientClip) return _ambient.get();
    if (_ambientClip)
        StartRoutine(_ambient->FadeVolume(_ambient->volume(), 0.f,
                                          AudioDefs::SoundtrackFadeDuration, nullptr));
    PlayAmbient(clip, toVolume);
    StartRoutine(_ambient->FadeVolume(0.f, toVolume, AudioDefs::SoundtrackFadeDuration, nullptr));
    return _ambient.get();
}

AudioSample* AudioController::PlayAmbient(Clip clip, float) {
    if (clip == _ambientClip) return _ambient.get();
    _ambientClip = clip;
    _ambient->SetUpClip(std::move(clip), _ambienceMixer);
    _ambient->Play(0);
    return _ambient.get();
}

void AudioController::FadeAmbient(float from, float to, float duration,
                                  std::function<void(AudioSample&)> onComplete) {
    // As with the soundtrack, onComplete is not called when there is no clip.
    if (!_ambientClip) return;
    StartRoutine(_ambient->FadeVolume(from, to, duration, std::move(onComplete)));
}

void AudioController::StopAmbience() {
    _ambient->Stop(false);
    // Cleared so that PlayAmbient accepts the same clip again.
    _ambientClip = nullptr;
}

void AudioController::PauseAmbient() { _ambient->Pause(); }
void AudioController::UnpauseAmbient() { _ambient->Unpause(); }

void AudioController::PauseAll() {
    PauseSoundtrack();
    PauseAllSFX();
    PauseAmbient();
}

void AudioController::UnpauseAll() {
    UnpauseSoundtrack();
    UnpauseAllSFX();
    UnpauseAmbient();
}

// [SECTION] Effects

std::shared_ptr<AudioSample> AudioController::PlaySFX(eAudioSfxName clipName,
                                                      eAudioSfxPlayMode playMode, float volume,
                                                      bool loop) {
    // Checked before the load, so a muted effect costs no blocking read. Callers have to expect
    // nullptr, for a muted as well as for a missing sound.
    if (IsSFXMuted()) return nullptr;
    return PlaySFX(LoadAudioClip(AudioDefs::GetAssetKey(clipName)), playMode, volume, loop);
}

std::shared_ptr<AudioSample> AudioController::PlaySFX(const AudioClipReference& assetReference,
                                                      eAudioSfxPlayMode playMode, float volume,
                                                      bool loop) {
    if (IsSFXMuted()) return nullptr;
    return PlaySFX(LoadAudioClip(assetReference.address), playMode, volume, loop);
}

// The play mode matters only while the same clip is still live. For a second play, Overlap adds
// another sample, SkipToStart rewinds the first one and gives it the new volume, and any other
// mode returns the first one untouched, ignoring the volume. When the clip is not live, every mode
// starts a new sample. Muting is not checked here but in the two overloads above.
std::shared_ptr<AudioSample> AudioController::PlaySFX(Clip audioClip, eAudioSfxPlayMode playMode,
                                                      float volume, bool loop) {
    if (!audioClip) return nullptr;
    std::shared_ptr<AudioSample> found;
    for (auto& sample : _sfxs) {
        engine::AudioSource* source = sample->source();
        // A sample whose channel has just ended (it leaves the list at its next update) no
        // longer counts as playing: a new play of its clip must be heard.
        bool live = sample->isPaused || (source && (source->isPlaying() || source->isPaused()));
        if (live && sample->GetFirstClip() == audioClip) {
            found = sample;
            break;
        }
    }
    if (playMode == eAudioSfxPlayMode::Overlap || !found) {
        auto sample = std::make_shared<AudioSample>(GetFreeSFXAudioSource(), loop);
        sample->SetUpClip(audioClip, _defaultSfxMixer);
        sample->SetVolume(volume);
        // Listed and given its callback before Play, so that a stop arriving during Play already
        // finds the sample in the list and frees its source.
        _sfxs.push_back(sample);
        sample->OnStopCallback = [this](AudioSample& s) { SFXDestroyedHandler(s); };
        sample->Play(0);
        return sample;
    }
    if (playMode == eAudioSfxPlayMode::SkipToStart) {
        found->SetVolume(volume);
        if (engine::AudioSource* source = found->source()) source->SetTime(0);
    }
    return found;
}

engine::AudioSource* AudioController::AddSFXAudioSource() {
    engine::GameObject* parent =
        _defaultSFXSourceParent ? _defaultSFXSourceParent.get() : gameObject();
    auto* source = parent->AddComponent<engine::AudioSource>();
    _defaultSFXAudioSources.push_back(source);
    return source;
}

engine::AudioSource* AudioController::GetFreeSFXAudioSource() {
    // A source without a clip counts as free. Sources that have been destroyed are passed over.
    for (auto& source : _defaultSFXAudioSources)
        if (source && !source->clip()) return source.get();
    // Rather than cut off a playing effect, the pool grows by one source, which stays in it for
    // later effects.
    return AddSFXAudioSource();
}

void AudioController::SFXDestroyedHandler(AudioSample& sample) {
    // Read before the list is changed, so the last step needs nothing more from the sample.
    engine::AudioSource* source = sample.source();
    if (sample.destroyOnFinished) {
        for (auto it = _sfxs.begin(); it != _sfxs.end(); ++it) {
            if (it->get() == &sample) {
                std::shared_ptr<AudioSample> keep = *it;  // alive until this handler returns
                _sfxs.erase(it);
                break;
            }
        }
    }
    // Taking the clip away returns the source to the pool. Otherwise GetFreeSFXAudioSource would
    // pass it over, and the pool would grow with each effect.
    if (source) source->SetClip(nullptr);
}

engine::AudioSource* AudioController::Play3DSFX(eAudioSfxName clipName,
                                                engine::Transform* parentTransform, float volume) {
    if (IsSFXMuted()) return nullptr;
    return Play3DSFX(LoadAudioClip(AudioDefs::GetAssetKey(clipName)), parentTransform, volume);
}

engine::AudioSource* AudioController::Play3DSFX(const AudioClipReference& assetReference,
                                                engine::Transform* parentTransform, float volume) {
    if (IsSFXMuted()) return nullptr;
    return Play3DSFX(LoadAudioClip(assetReference.address), parentTransform, volume);
}

engine::AudioSource* AudioController::Play3DSFX(Clip audioClip, engine::Transform* parentTransform,
                                                float volume) {
    // Muting is checked here too, because this overload can be called directly with a clip.
    if (IsSFXMuted() || !audioClip || !parentTransform) return nullptr;
    engine::World& world = gameObject()->world();
    engine::GameObject* object = world.CreateGameObject("One shot audio");
    // Only the position at this moment is copied. The object is not made a child of the transform,
    // so the sound stays where it began when the transform moves on.
    object->transform().SetPosition(parentTransform->position());
    auto* source = object->AddComponent<engine::AudioSource>();
    source->SetClip(audioClip);
    source->SetSpatialBlend(1);
    source->SetVolume(volume);
    // With linear rolloff the volume falls between these two distances: still full at 50, about
    // half at 60, gone at 70.
    source->SetMinDistance(50);
    source->SetMaxDistance(70);
    source->SetRolloffMode(engine::AudioRolloffMode::Linear);
    source->Play();
    // The object lives about as long as its clip, so the returned source must not be kept beyond
    // that.
    StartRoutine(DestroyAfter(object, audioClip->length()));
    return source;
}

engine::Task<void> AudioController::DestroyAfter(engine::Ref<engine::GameObject> object,
                                                 float seconds) {
    co_await engine::Seconds(seconds);
    // Something else may have destroyed the object during the wait; the Ref then tests false,
    // where a plain pointer would dangle. It is taken by value because the routine outlives the
    // call that started it.
    if (object) engine::Destroy(object.get());
}

void AudioController::PauseAllSFX() {
    // Reaches the samples in the list; one-shots from Play3DSFX are not kept there and play on.
    for (auto& sample : _sfxs) sample->Pause();
}

void AudioController::UnpauseAllSFX() {
    for (auto& sample : _sfxs) sample->Unpause();
}

// [SECTION] Listener

void AudioController::AttachAudioListener(engine::GameObject* object) {
    // The listener is not moved: the old component is destroyed and a new one made on the target,
    // so a pointer to the old one must not be kept.
    if (_audioListener) engine::Destroy(_audioListener.get());
    // Never no listener at all: positional sounds would all be heard from the origin.
    if (!object) object = MainCameraObject();
    _audioListener = object->AddComponent<engine::AudioListener>();
}

// Back to the camera, or to this controller's own object while there is no camera.
void AudioController::ReleaseAudioListener() { AttachAudioListener(MainCameraObject()); }

void AudioController::ApplicationFocusChangedHandler(bool hasFocus) {
    // The order of the tests matters: calling an empty query would throw, and a set one is asked
    // only when focus returns. If the device is playing the player's own music, the soundtrack
    // goes silent but is not stopped, so its clip stays set.
    if (hasFocus && _isDeviceMusicPlaying && _isDeviceMusicPlaying() && _soundtrack)
        _soundtrack->SetVolume(0);
}

}  // namespace varnholt
