/*
 * Registers the listener with the current engine while it is enabled, and calls that engine again
 * only if it is still the current one.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_engine.h"

namespace engine {

AudioListener::~AudioListener() {
    if (_engine && _engine == AudioEngine::current()) _engine->RemoveListener(this);
}

void AudioListener::OnEnable() {
    _engine = AudioEngine::current();
    if (_engine) _engine->AddListener(this);
}

void AudioListener::OnDisable() {
    if (_engine && _engine == AudioEngine::current()) _engine->RemoveListener(this);
    _engine = nullptr;
}

}  // namespace engine
