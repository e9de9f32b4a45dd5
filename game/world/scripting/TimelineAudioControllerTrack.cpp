/*
 * Plays sound effects from timeline clips. TimelineAudioSfxClip holds the authored settings and
 * creates an AudioSfxBehaviour that reads them; when the clip starts, the behaviour asks the app's
 * audio controller for a positional or a plain sound. The track itself adds no data and only gives
 * such clips a type to sit in.
 */
#include "game/world/scripting/TimelineAudioControllerTrack.h"

#include "engine/assets/reflection.h"
#include "engine/audio/audio_codecs.h"
#include "engine/core/game_object.h"
#include "engine/timeline/timeline_player.h"
#include "engine/timeline/timeline_reflection.h"
#include "game/app/App.h"
#include "game/platform/audio/AudioController.h"

namespace varnholt {

namespace {
class AudioSfxBehaviour : public engine::TimelineClipBehaviour {
public:
    explicit AudioSfxBehaviour(const TimelineAudioSfxPlayableBehaviour& settings)
        : _settings(settings) {}
    void OnStart(engine::TimelinePlayer& player) override {
        AudioController* audio = App::audioController();
        // Without an audio controller or a clip the cut-scene simply goes on without this sound.
        if (!audio || !_settings.audioClip) return;
        // The name is looked up in the player at each start. If it resolves, only the clip and
        // volume are used and playMode and loop have no effect; with the header's example that is
        // volume 0.8 at "flagship". If not, the same clip plays as a plain sound with "Overlap"
        // and no loop.
        if (engine::GameObject* parent = player.Resolve(_settings.parentTransform.name))
            audio->Play3DSFX(_settings.audioClip, &parent->transform(), _settings.volume);
        else
            audio->PlaySFX(_settings.audioClip, _settings.playMode, _settings.volume,
                           _settings.loop);
    }

private:
    // A reference into the clip's own template, so the clip must outlive each behaviour made from
    // it.
    const TimelineAudioSfxPlayableBehaviour& _settings;
};
}  // namespace

void TimelineAudioSfxPlayableBehaviour::Reflect(
    engine::Reflector<TimelineAudioSfxPlayableBehaviour>& r) {
    r.Name("TimelineAudioSfxPlayableBehaviour")
        .Field("audioClip", &TimelineAudioSfxPlayableBehaviour::audioClip)
        .Field("parentTransform", &TimelineAudioSfxPlayableBehaviour::parentTransform)
        .Field("playMode", &TimelineAudioSfxPlayableBehaviour::playMode)
        .Field("volume", &TimelineAudioSfxPlayableBehaviour::volume)
        .Field("loop", &TimelineAudioSfxPlayableBehaviour::loop);
}

void TimelineAudioSfxClip::Reflect(engine::Reflector<TimelineAudioSfxClip>& r) {
    // The data key is "template", a reserved word in C++, so the member carries an underscore.
    r.Name("TimelineAudioSfxClip")
        .Base<engine::TimelineClip>()
        .Field("template", &TimelineAudioSfxClip::_template);
}

std::unique_ptr<engine::TimelineClipBehaviour> TimelineAudioSfxClip::CreateBehaviour(
    engine::TimelinePlayer&) const {
    return std::make_unique<AudioSfxBehaviour>(_template);
}

void TimelineAudioControllerTrack::Reflect(engine::Reflector<TimelineAudioControllerTrack>& r) {
    r.Name("TimelineAudioControllerTrack").Base<engine::TimelineTrack>();
}

}  // namespace varnholt
