// Sounds in a cut-scene: each clip plays its sound when it starts, at the named object of the
// playing timeline's reference table as a positional sound, or else as a plain effect.
//
//   { "$type": "TimelineAudioControllerTrack", "name": "Sounds", "clips": [
//       { "$type": "TimelineAudioSfxClip", "start": 0.5, "duration": 1, "template": {
//           "audioClip": "CannonTriggerSfxAudio", "parentTransform": "flagship",
//           "playMode": "Overlap", "volume": 0.8, "loop": false } } ] }
#pragma once

#include <memory>

#include "engine/timeline/timeline_asset.h"
#include "game/platform/audio/AudioDefs.h"

namespace engine {
class AudioClip;
}  // namespace engine

namespace varnholt {

struct TimelineAudioSfxPlayableBehaviour {
    static void Reflect(engine::Reflector<TimelineAudioSfxPlayableBehaviour>& r);
    std::shared_ptr<const engine::AudioClip> audioClip;
    engine::TimelineReference parentTransform;
    eAudioSfxPlayMode playMode = eAudioSfxPlayMode::PlayOnce;
    float volume = 1;
    bool loop = false;
};

class TimelineAudioSfxClip : public engine::TimelineClip {
public:
    static void Reflect(engine::Reflector<TimelineAudioSfxClip>& r);
    const TimelineAudioSfxPlayableBehaviour& templateBehaviour() const { return _template; }
    std::unique_ptr<engine::TimelineClipBehaviour> CreateBehaviour(
        engine::TimelinePlayer& player) const override;

private:
    TimelineAudioSfxPlayableBehaviour _template;
};

class TimelineAudioControllerTrack : public engine::TimelineTrack {
public:
    static void Reflect(engine::Reflector<TimelineAudioControllerTrack>& r);
};

}  // namespace varnholt
