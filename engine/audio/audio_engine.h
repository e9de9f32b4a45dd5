// The process's sound: one backend, one mixing core, the mixers, the playback channels and
// the listener. Main thread only (the core's Render runs on the backend's thread).
//
// Once a frame (Update, or the world's end-of-frame point after AttachTo) it moves positional
// channels against the listener, hands queued commands to the mixing thread, drops clips the
// mixing thread no longer reads, and pumps frame-driven backends.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/fwd.h"
#include "engine/audio/mixer_core.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

namespace engine {

class World;

class AudioEngine {
public:
    // Opens the backend; when it cannot open, logs that once and runs on a silent backend.
    explicit AudioEngine(std::unique_ptr<AudioBackend> backend);
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;

    // The sound card, or (headless, or when no device opens) the silent backend.
    static std::unique_ptr<AudioEngine> CreateForPlatform(bool headless);
    static AudioEngine* current();

    AudioBackend& backend() const { return *_backend; }
    int sampleRate() const { return _core->sampleRate(); }
    AudioMixerStats stats() const { return _core->stats(); }
    MixerCore& core() { return *_core; }

    // Runs Update at the world's end-of-frame point with the frame's unscaled time. The engine
    // must go before the world, or be detached.
    void AttachTo(World& world);
    void Detach();
    void Update(float unscaledDeltaTime);

    // ---- mixers (owned here, alive as long as the engine)
    AudioMixer* CreateMixer(const AudioMixerDesc& desc);
    // A JSON mixer file; nullptr (logged) when it cannot be read.
    AudioMixer* LoadMixer(const std::string& path);
    AudioMixer* FindMixer(const std::string& name) const;

    // ---- listener: the most recently enabled AudioListener, else the origin facing +z
    AudioListener* listener() const { return _listeners.empty() ? nullptr : _listeners.back(); }
    Vector3 listenerPosition() const;
    Quaternion listenerRotation() const;

    // ---- for channels, listeners and mixers
    int AllocateVoice();  // −1 when every voice is taken (logged once)
    void ReleaseVoice(int voice);
    int AllocateGroup();
    uint64_t Send(const AudioCommand& command) { return _core->Push(command); }
    // Keeps `clip` alive until the mixing thread has consumed every command sent so far.
    void Retire(std::shared_ptr<const AudioClip> clip);
    void Register(AudioSource* source);
    void Unregister(AudioSource* source);
    void AddListener(AudioListener* listener);
    void RemoveListener(AudioListener* listener);
    // A fresh play generation for a voice, never reused while the process runs.
    uint32_t NextGeneration(int voice) { return ++_generations[voice]; }
    int voicesInUse() const { return _voicesInUse; }
    long long voicesRefused() const { return _voicesRefused; }

private:
    std::unique_ptr<AudioBackend> _backend;
    std::unique_ptr<MixerCore> _core;
    std::vector<std::unique_ptr<AudioMixer>> _mixers;
    std::vector<AudioSource*> _sources;
    std::vector<AudioListener*> _listeners;
    std::vector<int> _freeVoices;
    std::vector<uint32_t> _generations = std::vector<uint32_t>(MixerCore::kMaxVoices, 0);
    int _voicesInUse = 0;
    long long _voicesRefused = 0;
    int _nextGroup = 1;
    struct Retired {
        uint64_t sequence;
        std::shared_ptr<const AudioClip> clip;
    };
    std::vector<Retired> _retired;
    World* _world = nullptr;
    ScopedSubscription<> _endOfFrame;
};

}  // namespace engine
