// The automatic player: presses through the screens as a person would, by touches injected
// through the same path as the window's (a finger down on a button's centre, up in the next
// frame). Today it knows the policy screen's accept button; battles join later.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/input/input_driver.h"

namespace engine {
class World;
}

namespace varnholt {

class AutoPlayer {
public:
    explicit AutoPlayer(engine::World& world);
    AutoPlayer(const AutoPlayer&) = delete;

    int pressCount() const { return _pressCount; }

private:
    void EndOfFrameHandler();
    void Press(engine::Vector2 pixel, const std::string& what);

    engine::World& _world;
    engine::InputDriver _driver;
    engine::ScopedSubscription<> _endOfFrame;
    bool _fingerDown = false;
    int _pressCount = 0;
    int _framesSincePress = 0;
};

}  // namespace varnholt
