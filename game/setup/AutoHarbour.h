// The automatic player in the harbour, between two battles: back at the hub it runs its
// errands in order (first the reputation rewards: when the badge shows, the reputation bar,
// every claim button through any popup, then back), and once they are done it presses the
// battle button and waits in the room while it fills. It only says what to press where; the
// automatic player's finger does the pressing. A popup that stays up while it is asked (none of
// its buttons can be pressed, or pressing them does not close it) makes it give up, with an
// error, rather than wait for ever.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/life.h"
#include "engine/core/math.h"

namespace engine {
class Component;
}

namespace varnholt {

class ScreenBase;
class ScreenGenericPopup;

// One gesture on the screen: a tap on `at`, or a drag from `at` to `to`.
struct AutoGesture {
    engine::Vector2 at;
    std::optional<engine::Vector2> to;
    std::string what;
};

// What an errand answers: a gesture to make, nothing to do until the screen settles, or done.
struct AutoStep {
    static AutoStep Done() { return {true, std::nullopt}; }
    static AutoStep Wait() { return {false, std::nullopt}; }
    static AutoStep Make(AutoGesture gesture) { return {false, std::move(gesture)}; }
    bool isDone = false;
    std::optional<AutoGesture> gesture;
};

// Where an element is drawn, in screen pixels; false when it is not on a canvas.
bool AutoScreenPixelOf(engine::Component* element, engine::Vector2& pixel);
// The tap on a button that takes presses now, or nothing.
std::optional<AutoGesture> AutoTapOn(engine::Component* button, std::string what);

class AutoHarbour {
public:
    // Work done at the hub after a battle and before the next (and before the first). It is
    // asked with the screen on top (the hub, or a screen it led to) that takes input; the
    // errands run one after another, each until it answers Done, once after each battle.
    using Errand = std::function<AutoStep(ScreenBase* screen)>;

    // Frames a popup may stay on top before the harbour gives up on it: one comes up and goes
    // away after a press within a second or two.
    static constexpr int kPopupPatienceFrames = 300;

    AutoHarbour();

    void AddErrand(Errand errand) { _errands.push_back(std::move(errand)); }
    // Once a frame, with the screen on top: reports what the gestures led to.
    void Follow(ScreenBase* current);
    // The gesture to make on `screen`, which takes input. `battlesPlayed` starts the errands
    // again when it grows; with `isBattleWanted`, once they are done, the battle button.
    std::optional<AutoGesture> NextGesture(ScreenBase* screen, int battlesPlayed,
                                           bool isBattleWanted);
    // Every errand is done since the last battle (they start once the hub is reached).
    bool areErrandsDone() const { return _areErrandsStarted && _errandIndex >= _errands.size(); }
    int claims() const { return _claims; }
    // A popup stayed on top for too long: nothing more is asked of it.
    bool hasGivenUp() const { return _hasGivenUp; }

private:
    AutoStep ClaimReputationRewards(ScreenBase* screen);
    void PrintClaim(int level, int gold);

    std::vector<Errand> _errands;
    size_t _errandIndex = 0;
    bool _areErrandsStarted = false;
    int _battlesPlayed = -1;
    int _claims = 0;
    // The claim pressed last, until it is recorded.
    int _pendingClaimLevel = 0;
    int _goldBeforeClaim = 0;
    bool _saidRoom = false;
    // The popup on top and the frames it has been there.
    engine::Ref<ScreenGenericPopup> _popup;
    int _popupFrames = 0;
    bool _hasGivenUp = false;
};

}  // namespace varnholt
