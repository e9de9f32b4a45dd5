// Raises authored cue ids at authored times after it starts (scaled time): the marker track of
// a short effect, bound in its template to whoever listens.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/reflection.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace varnholt {

struct WorldTimedCue {
    float time = 0;
    std::string id;
    static void Reflect(engine::Reflector<WorldTimedCue>& r) {
        r.Name("WorldTimedCue").Field("time", &WorldTimedCue::time).Field("id", &WorldTimedCue::id);
    }
};

class WorldTimedCues : public engine::Component {
public:
    engine::Event<std::string> cueEvent;

    static void Reflect(engine::Reflector<WorldTimedCues>& r) {
        r.Name("WorldTimedCues")
            .Field("cues", &WorldTimedCues::_cues)
            .Event("cueEvent", &WorldTimedCues::cueEvent);
    }

protected:
    void Start() override { StartRoutine(Play()); }

private:
    engine::Task<void> Play();

    std::vector<WorldTimedCue> _cues;  // ascending times
};

}  // namespace varnholt
