// Whether a driven ship is held fast: its bow on a shore or on another hull, it has stayed
// within `kHeldDistance` (on the sea plane) of one place for `kHeldTime` seconds. A ship under
// way never is, since even its cruising drive moves it two units a second.
#pragma once

#include "engine/core/math.h"

namespace varnholt {

class HeldFastWatch {
public:
    static constexpr float kHeldTime = 2.5f;
    static constexpr float kHeldDistance = 1.5f;

    // Once a step or frame, `dt` seconds after the last. True when the ship has just been held
    // for `kHeldTime`; the watch then starts over from where the ship is.
    bool Watch(engine::Vector3 position, float dt);
    // Starts over at the next watch (a new course, a ship that was not driven meanwhile).
    void Reset() { _isWatching = false; }
    // How many times running the ship has been held, each within `kHeldDistance` of the last.
    int timesHeld() const { return _timesHeld; }

private:
    engine::Vector3 _heldAt;
    float _heldFor = 0;
    int _timesHeld = 0;
    bool _isWatching = false;
};

}  // namespace varnholt
