#include "game/world/units/WorldTimedCues.h"

namespace varnholt {

engine::Task<void> WorldTimedCues::Play() {
    float elapsed = 0;
    // Copied: a listener may release this effect while a cue is delivered.
    std::vector<WorldTimedCue> cues = _cues;
    for (const WorldTimedCue& cue : cues) {
        co_await engine::Seconds(cue.time - elapsed);
        elapsed = cue.time;
        cueEvent.Invoke(cue.id);
    }
}

}  // namespace varnholt
