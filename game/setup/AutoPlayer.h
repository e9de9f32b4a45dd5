// The automatic player: presses through the screens as a person would, by touches injected
// through the same path as the window's (a finger down on a button's centre, up in the next
// frame). It knows the policy screen's accept button and the dialogue screen's skip button,
// sails the player's ship in battle and reports any ship found inside land.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/input/input_driver.h"
#include "game/setup/AgroundCheck.h"
#include "game/setup/AutoSailor.h"

namespace engine {
class World;
}

namespace varnholt {

class AutoPlayer {
public:
    explicit AutoPlayer(engine::World& world);
    AutoPlayer(const AutoPlayer&) = delete;

    int pressCount() const { return _pressCount; }
    // The run's one summary line, "autoplay: frames=F battles=B ...".
    std::string Summary() const { return "autoplay: " + _sailor.Summary(); }

private:
    void EndOfFrameHandler();
    void Press(engine::Vector2 pixel, const std::string& what);

    engine::World& _world;
    engine::InputDriver _driver;
    AutoSailor _sailor;
    AgroundCheck _agroundCheck;
    engine::ScopedSubscription<> _endOfFrame;
    bool _fingerDown = false;
    int _pressCount = 0;
    int _framesSincePress = 0;
};

}  // namespace varnholt
