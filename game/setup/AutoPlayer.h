// The automatic player: presses through the screens as a person would, by touches injected
// through the same path as the window's (a finger down on a button's centre, up in the next
// frame). It knows the policy screen's accept button, the dialogue screen's skip button and the
// results screen's continue button, sails the player's ship in battle, reports any ship found
// inside land, and from the hub sets sail for the next battle until it has played the battles
// asked for (none asked for: it stays in the hub).
#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/input/input_driver.h"
#include "game/setup/AgroundCheck.h"
#include "game/setup/AutoBattleLog.h"
#include "game/setup/AutoSailor.h"

namespace engine {
class World;
}

namespace varnholt {

class ScreenBase;

struct AutoPlayOptions {
    int battles = 0;     // whole battles to play; 0: none asked for, the hub ends the run's play
    std::string battle;  // every battle is this one; empty: the next battle, as the hub picks it
    int users = 0;       // users of that battle; 0: the battle's own count
};

class AutoPlayer {
public:
    AutoPlayer(engine::World& world, AutoPlayOptions options = {});
    AutoPlayer(const AutoPlayer&) = delete;

    int pressCount() const { return _pressCount; }
    const AutoBattleLog& battleLog() const { return _log; }
    // Called once, back in the hub after the last battle asked for.
    void SetFinishedHandler(std::function<void()> handler) { _finished = std::move(handler); }
    // The run's one summary line, "autoplay: frames=F battles=B ...".
    std::string Summary() const {
        return "autoplay: " + _sailor.Summary(_log.battles(), _log.items(), _log.score());
    }

private:
    void EndOfFrameHandler();
    void Press(engine::Vector2 pixel, const std::string& what);
    bool PressButtonOf(ScreenBase* screen);
    void SetSail();

    engine::World& _world;
    AutoPlayOptions _options;
    engine::InputDriver _driver;
    AutoSailor _sailor;
    AgroundCheck _agroundCheck;
    AutoBattleLog _log;
    std::function<void()> _finished;
    engine::ScopedSubscription<> _endOfFrame;
    bool _fingerDown = false;
    bool _isDone = false;
    int _pressCount = 0;
    int _framesSincePress = 0;
    int _battlesQueued = 0;
};

}  // namespace varnholt
