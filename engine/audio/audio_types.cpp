/*
 * Describes the sound components to the reflection registry. Each Reflect function binds text
 * names to a component, its members or its operations. RegisterAudioTypes registers the sound
 * asset kind first, then both components.
 */
#include "engine/audio/audio_types.h"

#include "engine/audio/audio_codecs.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"

namespace engine {

inline std::span<const EnumName<AudioRolloffMode>> EnumNames(AudioRolloffMode) {
    static constexpr EnumName<AudioRolloffMode> names[] = {
        {"Logarithmic", AudioRolloffMode::Logarithmic}, {"Linear", AudioRolloffMode::Linear}};
    // The table is static, so the returned span outlives the call.
    return names;
}

void AudioSource::Reflect(Reflector<AudioSource>& r) {
    // Some keys differ from their members: panStereo stands for _pan and rolloffMode for _rolloff.
    r.Name("AudioSource")
        .Field("clip", &AudioSource::_clip)
        .Field("volume", &AudioSource::_volume)
        .Field("pitch", &AudioSource::_pitch)
        .Field("panStereo", &AudioSource::_pan)
        .Field("loop", &AudioSource::_loop)
        .Field("spatialBlend", &AudioSource::_spatialBlend)
        .Field("minDistance", &AudioSource::_minDistance)
        .Field("maxDistance", &AudioSource::_maxDistance)
        .Field("rolloffMode", &AudioSource::_rolloff)
        .Operation("Play", &AudioSource::Play)
        .Operation("Stop", &AudioSource::Stop)
        .Operation("SetVolume", &AudioSource::SetVolume);
}

// The listener exposes its name alone, with no fields or operations.
void AudioListener::Reflect(Reflector<AudioListener>& r) { r.Name("AudioListener"); }

void RegisterAudioTypes() {
    RegisterAudioAssetKind();
    RegisterType<AudioSource>();
    RegisterType<AudioListener>();
}

}  // namespace engine
