/*
 * Hands the authored clip address, the object's transform and the volume to the audio controller
 * once, in Start. Without a controller the sound is dropped, not queued.
 */
#include "game/world/vfx/PlayAudioSfx.h"

#include "engine/assets/reflection.h"
#include "game/app/App.h"
#include "game/platform/audio/AudioController.h"

namespace varnholt {

void PlayAudioSfx::Reflect(engine::Reflector<PlayAudioSfx>& r) {
    r.Name("PlayAudioSfx")
        .Field("sfxAsset", &PlayAudioSfx::_sfxAsset)
        .Field("volume", &PlayAudioSfx::_volume);
}

void PlayAudioSfx::Start() {
    if (AudioController* audio = App::audioController())
        audio->Play3DSFX(AudioClipReference{_sfxAsset.address}, &transform(), _volume);
}

}  // namespace varnholt
