/*
 * Runs the main-thread side of sound: sources and mixers queue commands into the core, and Update
 * refreshes positional sources, flushes the queue, pumps the backend and then drops clips the
 * mixing thread has moved past. Sources and listeners are plain pointers that add and remove
 * themselves, so the destructor has to tell those left that the engine is gone. Voice slots come
 * back through ReleaseVoice, while group indices are never reused.
 */
#include "engine/audio/audio_engine.h"

#include <algorithm>

#include "engine/assets/content_file.h"
#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

namespace {
// The newest engine. Sources and listeners compare their stored pointer with this before using it,
// so one left from an older engine is not followed.
AudioEngine* g_current = nullptr;
}

AudioEngine::AudioEngine(std::unique_ptr<AudioBackend> backend) : _backend(std::move(backend)) {
    std::string error;
    if (!_backend || !_backend->Open(error)) {
        Log::Info("audio: no sound device (" + (error.empty() ? "none given" : error) +
                  "); the game runs silent");
        _backend = std::make_unique<SilentAudioBackend>();
        _backend->Open(error);
    }
    // Built once the backend is settled, because the core takes its rate from whichever backend is
    // in use.
    _core = std::make_unique<MixerCore>(_backend->sampleRate());
    _freeVoices.reserve(MixerCore::kMaxVoices);
    // Filled downwards so that back() hands out voice 0 first, then 1.
    for (int i = MixerCore::kMaxVoices - 1; i >= 0; --i) _freeVoices.push_back(i);
    _backend->Start(_core.get());
    g_current = this;
}

AudioEngine::~AudioEngine() {
    Detach();
    // The backend holds a raw pointer to the core, and the core is destroyed before it (reverse
    // member order), so it must stop here.
    _backend->Stop();
    for (AudioSource* s : _sources) s->OnEngineGone();
    for (AudioListener* l : _listeners) l->OnEngineGone();
    if (g_current == this) g_current = nullptr;
}

std::unique_ptr<AudioEngine> AudioEngine::CreateForPlatform(bool headless) {
    if (headless) return std::make_unique<AudioEngine>(std::make_unique<SilentAudioBackend>());
    return std::make_unique<AudioEngine>(CreateSdlAudioBackend());
}

AudioEngine* AudioEngine::current() { return g_current; }

void AudioEngine::AttachTo(World& world) {
    Detach();
    _world = &world;
    _endOfFrame = {world.endOfFrameEvent, [this] { Update(_world->time().unscaledDeltaTime); }};
}

void AudioEngine::Detach() {
    // The subscribed lambda reads _world, so it has to go before the pointer is cleared.
    _endOfFrame.Reset();
    _world = nullptr;
}

void AudioEngine::Update(float unscaledDeltaTime) {
    // Before Flush, so this frame's positions travel in the same batch.
    for (AudioSource* s : _sources) s->UpdateSpatial();
    _core->Flush();
    _backend->Pump(unscaledDeltaTime);
    // A clip retired at sequence 40 is kept until the consumed sequence reaches 40.
    uint64_t consumed = _core->consumedSequence();
    std::erase_if(_retired, [consumed](const Retired& r) { return r.sequence <= consumed; });
}

AudioMixer* AudioEngine::CreateMixer(const AudioMixerDesc& desc) {
    _mixers.push_back(std::make_unique<AudioMixer>(*this, desc));
    return _mixers.back().get();
}

AudioMixer* AudioEngine::LoadMixer(const std::string& path) {
    std::string text, error;
    if (!ReadContentText("", path, text, error)) {
        Log::Error("audio: cannot open mixer " + error);
        return nullptr;
    }
    AudioMixerDesc desc;
    if (!AudioMixerDesc::FromJson(text, desc, error)) {
        Log::Error("audio: mixer '" + path + "': " + error);
        return nullptr;
    }
    return CreateMixer(desc);
}

AudioMixer* AudioEngine::FindMixer(const std::string& name) const {
    for (auto& m : _mixers)
        if (m->name() == name) return m.get();
    return nullptr;
}

Vector3 AudioEngine::listenerPosition() const {
    AudioListener* l = listener();
    return l ? l->transform().position() : Vector3{0, 0, 0};
}

Quaternion AudioEngine::listenerRotation() const {
    AudioListener* l = listener();
    return l ? l->transform().rotation() : Quaternion::identity();
}

int AudioEngine::AllocateVoice() {
    if (_freeVoices.empty()) {
        if (_voicesRefused++ == 0)
            Log::Warning("audio: all " + std::to_string(MixerCore::kMaxVoices) +
                         " playback channels are in use; further sounds are dropped");
        return -1;
    }
    int v = _freeVoices.back();
    _freeVoices.pop_back();
    ++_voicesInUse;
    return v;
}

void AudioEngine::ReleaseVoice(int voice) {
    // Sources without a voice pass −1. Release a voice once per allocation: a second release would
    // list the slot twice.
    if (voice < 0) return;
    AudioCommand c;
    c.op = AudioOp::VoiceRelease;
    c.index = voice;
    Send(c);
    // Commands are applied in order, so the slot's next owner cannot see this one's state.
    _freeVoices.push_back(voice);
    --_voicesInUse;
}

int AudioEngine::AllocateGroup() {
    if (_nextGroup >= MixerCore::kMaxGroups) {
        Log::Error("audio: too many mixer groups; routing to the output");
        return MixerCore::kMasterGroup;
    }
    return _nextGroup++;
}

void AudioEngine::Retire(std::shared_ptr<const AudioClip> clip) {
    // Tagged with the last command pushed, so send the command that takes the clip off its voice
    // before calling this.
    if (clip) _retired.push_back({_core->lastPushedSequence(), std::move(clip)});
}

void AudioEngine::Register(AudioSource* source) {
    if (std::find(_sources.begin(), _sources.end(), source) == _sources.end())
        _sources.push_back(source);
}

void AudioEngine::Unregister(AudioSource* source) { std::erase(_sources, source); }

void AudioEngine::AddListener(AudioListener* listener) {
    // Adding again moves a listener to the back, where listener() looks: A, B becomes B, A.
    RemoveListener(listener);
    _listeners.push_back(listener);
}

void AudioEngine::RemoveListener(AudioListener* listener) { std::erase(_listeners, listener); }

}  // namespace engine
