// One playback channel driven by the game: a playlist of clips played one after another,
// optionally looping, with pause, fades, and a callback when it ends or is removed.
// Main thread only; ManualUpdate is called once a frame by the audio service.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/life.h"
#include "engine/core/routine.h"

namespace engine {
class AudioClip;
class AudioMixerGroup;
class AudioSource;
}  // namespace engine

namespace varnholt {

class AudioSample {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    AudioSample(engine::AudioSource* source, bool loop = false);

    engine::AudioSource* source() const { return _source.get(); }
    const std::vector<Clip>& clips() const { return _clips; }
    int currentClipIndex() const { return _currentClipIndex; }

    bool destroyOnFinished = true;
    std::function<void(AudioSample&)> OnStopCallback;
    bool isPaused = false;
    bool loop = false;

    void Play(int clipIndex = 0);
    void Stop(bool clear);
    void Pause();
    void Unpause();
    void ManualUpdate();
    // Calls OnStopCallback(this) when set.
    void RemoveAudioSample();

    void SetUpClip(Clip clip, engine::AudioMixerGroup* mixer);
    void SetUpClips(std::vector<Clip> clips, engine::AudioMixerGroup* mixer);
    // Load the clips by key first, in order; a failed load is logged as an exception and
    // rethrown to whoever awaits the routine.
    engine::Task<void> SetUpClip(std::string clipPath, engine::AudioMixerGroup* mixer);
    engine::Task<void> SetUpClips(std::vector<std::string> clipPaths,
                                  engine::AudioMixerGroup* mixer);

    float volume() const;
    void SetVolume(float value);
    float pitch() const;
    void SetPitch(float value);
    float pan() const;
    void SetPan(float value);
    Clip GetFirstClip() const { return _clips.empty() ? nullptr : _clips.front(); }

    // A routine resumed once a frame at its end: the channel volume goes from `from` to `to`
    // over `duration` seconds of frame time; then `finishedCallback(*this)`. A duration of 0
    // ends at once with the callback and leaves the volume as it is. Later fades do not
    // cancel earlier ones. The sample must outlive the routine (run it on the sample's owner).
    engine::Task<void> FadeVolume(float from, float to, float duration,
                                  std::function<void(AudioSample&)> finishedCallback);

private:
    engine::Ref<engine::AudioSource> _source;
    std::vector<Clip> _clips;
    int _currentClipIndex = 0;
    bool _wasPlaying = false;
};

}  // namespace varnholt
