/*
 * Keeps a channel's settings on the main thread and sends them to its voice in the core. The voice
 * is taken by the first Play that finds one free and held until the source is destroyed or its
 * engine goes; before that, setters only store values. SendParams works out gain and pan against
 * the listener and skips the command when little has changed. The end of the clip and the play
 * position are read back from the core, with the generation and command sequence telling current
 * answers from stale ones.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_engine.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/game_object.h"

namespace engine {

AudioSource::~AudioSource() {
    if (_engine && _engine == AudioEngine::current()) {
        _engine->Unregister(this);
        // Release comes before Retire, so the clip outlives the command that frees the voice.
        _engine->ReleaseVoice(_voice);
        _engine->Retire(std::move(_clip));
    }
}

void AudioSource::OnEngineGone() {
    _engine = nullptr;
    _voice = -1;
}

bool AudioSource::EnsureVoice() {
    // A voice index means nothing to another engine, so it is forgotten and a new one is taken
    // below.
    if (_engine && _engine != AudioEngine::current()) OnEngineGone();
    if (_voice >= 0) return true;
    _engine = AudioEngine::current();
    if (!_engine) return false;
    _voice = _engine->AllocateVoice();
    // _voice stays −1, so the next Play tries again.
    if (_voice < 0) return false;
    _engine->Register(this);
    AudioCommand c;
    c.op = AudioOp::VoiceClip;
    c.index = _voice;
    c.clip = _clip.get();
    _engine->Send(c);
    // Forced, because the cached sent values say nothing about a newly taken voice.
    SendParams(true);
    return true;
}

float AudioSource::Attenuation(AudioRolloffMode mode, float minDistance, float maxDistance,
                               float distance) {
    minDistance = std::max(minDistance, 0.f);
    maxDistance = std::max(maxDistance, minDistance);
    if (distance <= minDistance) return 1.f;
    if (mode == AudioRolloffMode::Linear) {
        // Also covers equal distances, which would otherwise divide by zero below. With minimum 10
        // and maximum 110, a distance of 60 gives 0.5.
        if (distance >= maxDistance) return 0.f;
        return (maxDistance - distance) / (maxDistance - minDistance);
    }
    // Logarithmic: the inverse-distance law, held constant beyond the maximum distance.
    return minDistance / std::min(distance, maxDistance);
}

void AudioSource::SendParams(bool force) {
    if (_voice < 0 || !_engine) return;
    float gain = _volume, pan = _pan;
    if (_spatialBlend > 0 && gameObject()) {
        Vector3 offset = transform().position() - _engine->listenerPosition();
        float distance = offset.magnitude();
        float attenuation = Attenuation(_rolloff, _minDistance, _maxDistance, distance);
        float spatialPan = 0;
        // At the listener's own position there is no direction, so the positional pan stays
        // centred.
        if (distance > 1e-4f) {
            Vector3 local = Quaternion::Inverse(_engine->listenerRotation()) * offset;
            spatialPan = std::clamp(local.x / distance, -1.f, 1.f);
        }
        // At volume 1, blend 0.5 and attenuation 0.2 this is 0.5 + 0.1 = 0.6.
        gain = _volume * (1 - _spatialBlend + _spatialBlend * attenuation);
        pan = _pan + (spatialPan - _pan) * _spatialBlend;
    }
    int group = _group ? _group->coreIndex() : MixerCore::kMasterGroup;
    // Compared with the values last sent, not last frame's, so slow drift adds up until it is
    // sent.
    if (!force && std::fabs(gain - _sentGain) < 1e-5f && std::fabs(pan - _sentPan) < 1e-4f &&
        _pitch == _sentPitch && group == _sentGroup && _loop == _sentLoop)
        return;
    _sentGain = gain;
    _sentPan = pan;
    _sentPitch = _pitch;
    _sentGroup = group;
    _sentLoop = _loop;
    AudioCommand c;
    c.op = AudioOp::VoiceParams;
    c.index = _voice;
    c.value = gain;
    c.pan = pan;
    c.pitch = _pitch;
    c.flag = _loop;
    c.parent = group;
    _engine->Send(c);
}

void AudioSource::UpdateSpatial() {
    if (_spatialBlend > 0) SendParams(false);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == _clip) return;
    std::shared_ptr<const AudioClip> old = std::move(_clip);
    _clip = std::move(clip);
    _playing = _paused = false;
    _startFrames = 0;
    if (_voice >= 0 && _engine) {
        AudioCommand c;
        c.op = AudioOp::VoiceClip;
        c.index = _voice;
        c.clip = _clip.get();
        _engine->Send(c);
        // Retired after the VoiceClip command, so the old clip lives until the mixing thread has
        // switched. Without a voice it is simply released.
        _engine->Retire(std::move(old));
    }
}

void AudioSource::Awake() {
    SetVolume(_volume);
    SetPitch(_pitch);
    SetPanStereo(_pan);
    SetSpatialBlend(_spatialBlend);
    SetMinDistance(_minDistance);
    SetMaxDistance(_maxDistance);
}

void AudioSource::SetVolume(float v) {
    // clamp lets NaN through, hence the separate test; infinity gives 0 too, not full volume.
    _volume = std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 0.f;
    SendParams(false);
}
void AudioSource::SetPitch(float p) {
    _pitch = std::isfinite(p) ? std::clamp(p, 0.f, 8.f) : 1.f;
    SendParams(false);
}
void AudioSource::SetPanStereo(float p) {
    _pan = std::isfinite(p) ? std::clamp(p, -1.f, 1.f) : 0.f;
    SendParams(false);
}
void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    SendParams(false);
}
void AudioSource::SetSpatialBlend(float b) {
    _spatialBlend = std::isfinite(b) ? std::clamp(b, 0.f, 1.f) : 0.f;
    SendParams(false);
}
void AudioSource::SetMinDistance(float d) {
    _minDistance = std::isfinite(d) ? std::max(d, 0.f) : 1.f;
    SendParams(false);
}
void AudioSource::SetMaxDistance(float d) {
    _maxDistance = std::isfinite(d) ? std::max(d, 0.f) : 500.f;
    SendParams(false);
}
void AudioSource::SetRolloffMode(AudioRolloffMode mode) {
    _rolloff = mode;
    SendParams(false);
}
void AudioSource::SetOutputAudioMixerGroup(AudioMixerGroup* group) {
    _group = group;
    SendParams(false);
}

void AudioSource::Play() {
    if (!_clip || !EnsureVoice()) return;
    // Brings positional gain and pan up to date before the sound starts.
    SendParams(false);
    // A new number keeps the end of an earlier play from being taken for the end of this one.
    _generation = _engine->NextGeneration(_voice);
    _playing = true;
    _paused = false;
    AudioCommand c;
    c.op = AudioOp::VoicePlay;
    c.index = _voice;
    c.generation = _generation;
    c.seconds = _startFrames;
    _seekFrames = _startFrames;
    _seekSequence = _engine->Send(c);
    _startFrames = 0;
}

void AudioSource::Stop() {
    _playing = _paused = false;
    _startFrames = 0;
    if (_voice < 0 || !_engine) return;
    AudioCommand c;
    c.op = AudioOp::VoiceStop;
    c.index = _voice;
    _engine->Send(c);
}

void AudioSource::Pause() {
    // A clip that has already ended cannot become paused.
    if (!isPlaying()) return;
    _paused = true;
    AudioCommand c;
    c.op = AudioOp::VoicePause;
    c.index = _voice;
    _engine->Send(c);
}

void AudioSource::UnPause() {
    if (!_paused) return;
    _paused = false;
    if (_voice < 0 || !_engine) return;
    AudioCommand c;
    c.op = AudioOp::VoiceResume;
    c.index = _voice;
    _engine->Send(c);
}

bool AudioSource::isPlaying() const {
    if (!_playing || _paused || _voice < 0 || !_engine || _engine != AudioEngine::current())
        return false;
    return _engine->core().endedGeneration(_voice) != _generation;
}

float AudioSource::time() const {
    if (!_clip || _clip->frequency() <= 0) return 0;
    double frames = _startFrames;
    bool live =
        _voice >= 0 && _engine && _engine == AudioEngine::current() && (isPlaying() || isPaused());
    if (live) {
        // Until the core has consumed the last Play or seek, its position predates that command,
        // so the requested one is returned.
        frames = _engine->core().consumedSequence() < _seekSequence
                     ? _seekFrames
                     : double(_engine->core().positionFrames(_voice));
    }
    return float(frames / _clip->frequency());
}

void AudioSource::SetTime(float seconds) {
    if (!_clip) return;
    // Limited in seconds, then turned into frames: 2.5 s at 44100 Hz is 110250.
    double frames =
        std::clamp(double(std::isfinite(seconds) ? seconds : 0.f), 0.0, double(_clip->length())) *
        _clip->frequency();
    if (!(isPlaying() || isPaused())) {
        _startFrames = frames;
        return;
    }
    AudioCommand c;
    c.op = AudioOp::VoiceSeek;
    c.index = _voice;
    c.seconds = frames;
    _seekFrames = frames;
    _seekSequence = _engine->Send(c);
}

// The position is lost but the voice is kept for the next Play.
void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
