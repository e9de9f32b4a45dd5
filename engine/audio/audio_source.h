// A playback channel on a game object: clip, volume, pitch, stereo pan, loop, play / pause /
// resume / stop, play position, and positional sound (spatial blend with a minimum and maximum
// distance and a roll-off) against the listener. Routed to a mixer group, or to the output.
//
// State lives here on the main thread; the mixing thread gets it as commands. isPlaying is
// true from Play until Stop, Pause or the clip's natural end (as the mixing thread reports it).
// A channel switched off stops; a destroyed one frees its voice.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/fwd.h"
#include "engine/core/component.h"

namespace engine {

template <class T>
class Reflector;

enum class AudioRolloffMode { Logarithmic, Linear };

class AudioSource : public Component {
public:
    static void Reflect(engine::Reflector<AudioSource>& r);
    AudioSource() = default;
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& clip() const { return _clip; }
    // Changing the clip stops the channel.
    void SetClip(std::shared_ptr<const AudioClip> clip);

    float volume() const { return _volume; }
    void SetVolume(float volume);  // clamped to [0, 1]
    float pitch() const { return _pitch; }
    void SetPitch(float pitch);  // clamped to [0, 8]
    float panStereo() const { return _pan; }
    void SetPanStereo(float pan);  // −1 left … 1 right
    bool loop() const { return _loop; }
    void SetLoop(bool loop);
    // 0: plain stereo, 1: fully positional.
    float spatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float blend);
    float minDistance() const { return _minDistance; }
    void SetMinDistance(float d);
    float maxDistance() const { return _maxDistance; }
    void SetMaxDistance(float d);
    AudioRolloffMode rolloffMode() const { return _rolloff; }
    void SetRolloffMode(AudioRolloffMode mode);
    AudioMixerGroup* outputAudioMixerGroup() const { return _group; }
    void SetOutputAudioMixerGroup(AudioMixerGroup* group);

    // Plays the clip from the start (or from the position set while stopped).
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;
    bool isPaused() const { return _paused && _playing; }
    // Play position in seconds.
    float time() const;
    void SetTime(float seconds);

    // The distance gain of a positional channel at `distance` (before spatial blend).
    static float Attenuation(AudioRolloffMode mode, float minDistance, float maxDistance,
                             float distance);

    // Called by the engine.
    void UpdateSpatial();
    void OnEngineGone();

protected:
    void OnDisable() override;

private:
    bool EnsureVoice();
    void SendParams(bool force);

    std::shared_ptr<const AudioClip> _clip;
    float _volume = 1, _pitch = 1, _pan = 0, _spatialBlend = 0;
    float _minDistance = 1, _maxDistance = 500;
    AudioRolloffMode _rolloff = AudioRolloffMode::Logarithmic;
    bool _loop = false;
    AudioMixerGroup* _group = nullptr;

    AudioEngine* _engine = nullptr;
    int _voice = -1;
    uint32_t _generation = 0;
    bool _playing = false, _paused = false;
    double _startFrames = 0;     // position set while stopped, used by the next Play
    uint64_t _seekSequence = 0;  // last position change, until the mixing thread has it
    double _seekFrames = 0;
    float _sentGain = -1, _sentPan = 2, _sentPitch = -1;
    int _sentGroup = -2;
    bool _sentLoop = false;
};

}  // namespace engine
