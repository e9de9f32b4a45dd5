// The automatic player: presses through the screens as a person would, by touches injected
// through the same path as the window's (a finger down on a button's centre, up in the next
// frame; a swipe moves the finger over a few frames). It knows the policy screen's accept
// button, the dialogue screen's skip button, the results and reward screens' continue buttons,
// sails the player's ship in battle and reports any ship found inside land. With battles asked
// for, the harbour part (AutoHarbour) claims rewards at the hub, spends the gold in the shipyard
// (AutoSpender), presses the battle button and waits in the room, until the battles are played
// (none asked for: it stays in the hub). A battle named on the command line is sailed for
// straight from the hub each time. A forced onboarding press is followed before anything else.
#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/input/input_driver.h"
#include "game/setup/AgroundCheck.h"
#include "game/setup/AutoBattleLog.h"
#include "game/setup/AutoHarbour.h"
#include "game/setup/AutoSailor.h"
#include "game/setup/AutoSpender.h"

namespace engine {
class World;
}

namespace varnholt {

class ScreenBase;

struct AutoPlayOptions {
    int battles = 0;     // whole battles to play; 0: none asked for, the hub ends the run's play
    std::string battle;  // every battle is this one; empty: the hub's next, through the room
    int users = 0;       // users of that battle; 0: the battle's own count
};

class AutoPlayer {
public:
    AutoPlayer(engine::World& world, AutoPlayOptions options = {});
    AutoPlayer(const AutoPlayer&) = delete;

    int pressCount() const { return _pressCount; }
    const AutoBattleLog& battleLog() const { return _log; }
    // Where errands between battles are added.
    AutoHarbour& harbour() { return _harbour; }
    // Called once with the run's exit code: 0 back in the hub after the last battle asked for,
    // 1 when the harbour gave up on a screen it could not get past.
    void SetFinishedHandler(std::function<void(int)> handler) { _finished = std::move(handler); }
    // The run's one summary line, "autoplay: frames=F battles=B ...".
    std::string Summary() const {
        return "autoplay: " + _sailor.Summary(_log.battles(), _log.items(), _log.score()) + " " +
               _spender.Summary();
    }

private:
    void EndOfFrameHandler();
    void Make(const AutoGesture& gesture);
    void MoveFinger();
    bool PressButtonOf(ScreenBase* screen);
    bool IsSettled(engine::Vector2 pixel);
    std::optional<AutoGesture> HarbourGesture(ScreenBase* screen);
    void SetSail();
    void Finish(int exitCode);

    engine::World& _world;
    AutoPlayOptions _options;
    engine::InputDriver _driver;
    AutoSailor _sailor;
    AgroundCheck _agroundCheck;
    AutoBattleLog _log;
    AutoHarbour _harbour;
    AutoSpender _spender;
    std::function<void(int)> _finished;
    engine::ScopedSubscription<> _endOfFrame;
    bool _fingerDown = false;
    // A swipe under way: where the finger goes and the frames it takes to get there.
    engine::Vector2 _fingerAt, _fingerTo;
    int _swipeFramesLeft = 0;
    // The button about to be pressed, where it was last frame, and how long it has stood still.
    std::optional<engine::Vector2> _buttonPixel;
    int _buttonStillFrames = 0;
    bool _isDone = false;
    int _pressCount = 0;
    int _framesSincePress = 0;
    int _battlesQueued = 0;
};

}  // namespace varnholt
