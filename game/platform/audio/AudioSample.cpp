/*
 * Drives one engine audio source through a list of clips. SetUpClip or SetUpClips fills the list
 * and routes the source, Play starts an entry, and ManualUpdate then polls the source to notice
 * that a clip ended and to start the next. Once the source is gone, playback calls change only the
 * sample's own state.
 */
#include "game/platform/audio/AudioSample.h"

#include <stdexcept>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "game/app/DebugEx.h"
#include "game/platform/audio/AudioClipLoader.h"

namespace varnholt {

AudioSample::AudioSample(engine::AudioSource* source, bool loop) : loop(loop), _source(source) {}

void AudioSample::Play(int clipIndex) {
    isPaused = false;
    _currentClipIndex = clipIndex;
    engine::AudioSource* source = _source.get();
    if (!source) return;
    // An index outside the playlist, or an empty playlist, clears the source's clip instead of
    // reading past the vector.
    source->SetClip(clipIndex >= 0 && clipIndex < int(_clips.size()) ? _clips[size_t(clipIndex)]
                                                                     : nullptr);
    source->Play();
}

void AudioSample::Stop(bool clear) {
    isPaused = false;
    if (engine::AudioSource* source = _source.get()) source->Stop();
    _currentClipIndex = 0;
    if (clear) RemoveAudioSample();
}

void AudioSample::Pause() {
    // Keeps ManualUpdate from taking the silent source for a finished clip and moving on.
    isPaused = true;
    if (engine::AudioSource* source = _source.get()) source->Pause();
}

void AudioSample::Unpause() {
    isPaused = false;
    if (engine::AudioSource* source = _source.get()) source->UnPause();
}

void AudioSample::ManualUpdate() {
    engine::AudioSource* source = _source.get();
    if (!source) return;
    // A clip has ended when the source was playing at the last check and is silent now; a sample
    // not yet started does not count.
    if (!isPaused && _wasPlaying && !source->isPlaying()) {
        // Stepping back to -1 lets the increment below wrap: with three clips, index 2 becomes -1,
        // then 0.
        if (loop && _currentClipIndex >= int(_clips.size()) - 1) _currentClipIndex = -1;
        if (_currentClipIndex + 1 < int(_clips.size())) {
            ++_currentClipIndex;
            source->SetClip(_clips[size_t(_currentClipIndex)]);
            source->Play();
            return;
        }
        // The callback must leave this sample alive, because _wasPlaying is still written after it
        // returns.
        if (!loop && destroyOnFinished) RemoveAudioSample();
    }
    _wasPlaying = source->isPlaying();
}

void AudioSample::RemoveAudioSample() {
    if (OnStopCallback) OnStopCallback(*this);
}

void AudioSample::SetUpClip(Clip clip, engine::AudioMixerGroup* mixer) {
    SetUpClips(std::vector<Clip>{std::move(clip)}, mixer);
}

void AudioSample::SetUpClips(std::vector<Clip> clips, engine::AudioMixerGroup* mixer) {
    // The current index and the clip already on the source stay as they are; the new list counts
    // from the next Play or advance.
    _clips = std::move(clips);
    if (engine::AudioSource* source = _source.get()) source->SetOutputAudioMixerGroup(mixer);
}

engine::Task<void> AudioSample::SetUpClip(std::string clipPath, engine::AudioMixerGroup* mixer) {
    std::vector<std::string> paths;
    paths.push_back(std::move(clipPath));
    co_await SetUpClips(std::move(paths), mixer);
}

engine::Task<void> AudioSample::SetUpClips(std::vector<std::string> clipPaths,
                                           engine::AudioMixerGroup* mixer) {
    std::vector<Clip> clips;
    for (const std::string& path : clipPaths) {
        // One load after the other, so the playlist keeps its order.
        Clip clip = LoadAudioClip(path);
        if (!clip) {
            std::runtime_error error("Audio clip \"" + path + "\" could not be loaded");
            DebugEx::LogException(error);
            throw error;
        }
        clips.push_back(std::move(clip));
    }
    // Reached only when every clip has loaded, so a failure leaves the old playlist and routing in
    // place.
    SetUpClips(std::move(clips), mixer);
    co_return;
}

float AudioSample::volume() const {
    engine::AudioSource* source = _source.get();
    return source ? source->volume() : 0.f;
}
void AudioSample::SetVolume(float value) {
    if (engine::AudioSource* source = _source.get()) source->SetVolume(value);
}
float AudioSample::pitch() const {
    engine::AudioSource* source = _source.get();
    return source ? source->pitch() : 1.f;
}
void AudioSample::SetPitch(float value) {
    if (engine::AudioSource* source = _source.get()) source->SetPitch(value);
}
float AudioSample::pan() const {
    engine::AudioSource* source = _source.get();
    return source ? source->panStereo() : 0.f;
}
void AudioSample::SetPan(float value) {
    if (engine::AudioSource* source = _source.get()) source->SetPanStereo(value);
}

engine::Task<void> AudioSample::FadeVolume(float from, float to, float duration,
                                           std::function<void(AudioSample&)> finishedCallback) {
    float remaining = duration;
    for (;;) {
        if (remaining <= 0) {
            if (finishedCallback) finishedCallback(*this);
            co_return;
        }
        remaining = engine::Mathf::Clamp(remaining - engine::Time::deltaTime(), 0.f, duration);
        // Fading 0 to 1 over 1 s, a first frame of 0.25 s leaves 0.75 and sets volume 0.25. The
        // clamp stops a long frame from overshooting the target; the callback follows one frame
        // after the last step.
        SetVolume(engine::Mathf::Lerp(from, to, 1 - remaining / duration));
        co_await engine::EndOfFrame();
    }
}

}  // namespace varnholt
