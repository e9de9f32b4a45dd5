// A spawn effect: its cue player reports "RequestSpawn" (the occupant may appear) and
// "Finished" (the effect may go) through PlayableGenericCallbackHandler.
#pragma once

#include <functional>
#include <string>

#include "engine/assets/reflection.h"
#include "engine/core/component.h"

namespace varnholt {

class WorldSpawnVfx : public engine::Component {
public:
    static inline const std::string kRequestSpawnId = "RequestSpawn";
    static inline const std::string kFinishedId = "Finished";

    void SetCallback(std::function<void(const std::string&)> callback) {
        _callback = std::move(callback);
    }
    void PlayableGenericCallbackHandler(const std::string& triggerId) {
        if (_callback) _callback(triggerId);
    }

    static void Reflect(engine::Reflector<WorldSpawnVfx>& r) {
        r.Name("WorldSpawnVfx")
            .Operation("PlayableGenericCallbackHandler",
                       &WorldSpawnVfx::PlayableGenericCallbackHandler);
    }

private:
    std::function<void(const std::string&)> _callback;
};

}  // namespace varnholt
