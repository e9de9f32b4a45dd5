// The automatic player's spending, as a sensible person spends: an errand at the hub after each
// battle (AutoHarbour) that opens the shipyard when the building's badge shows; there it buys
// the next ship once the gold reaches its price (buying equips it) and saves up while that ship
// is for sale; before, it pays for the cheapest upgrade of the ship it sails, one press at a
// time, reads any refusal, and goes back to the hub when nothing more is affordable. Each
// purchase prints `spend: WHAT; gold -G`. It only says what to press; the automatic player's
// finger presses it, a forced onboarding press (ForcedTap) before anything else.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "game/defs/UnitEnums.h"
#include "game/savedata/SaveDataEnums.h"
#include "game/setup/AutoHarbour.h"

namespace varnholt {

class ScreenBase;
class ScreenHub;
class ScreenShipyard;
class UnitUserInfo;

class AutoSpender {
public:
    // The tap on the button an onboarding step forces on the screen, or nothing.
    static std::optional<AutoGesture> ForcedTap(ScreenBase* screen);

    // The errand's step on `screen`, with the battles played to their results so far.
    AutoStep Errand(ScreenBase* screen, int battlesPlayed);
    // Once a frame: counts and prints what the ships gained since the last frame, whoever
    // pressed for it (a forced press buys too).
    void Follow();

    int bought() const { return _bought; }
    int upgrades() const { return _upgrades; }
    // "bought=B upgrades=U"
    std::string Summary() const;

private:
    // A unit's level, then its Movement, Health and Attack levels.
    static constexpr size_t kLevelCount = 4;
    struct Holdings {
        bool isKnown = false;
        int gold = 0;
        std::map<std::string, std::array<int, kLevelCount>> units;
    };

    AutoStep InHub(ScreenHub& hub);
    AutoStep InShipyard(ScreenShipyard& shipyard);
    AutoStep BrowseTowards(ScreenShipyard& shipyard, const UnitUserInfo& unit);
    // The tap on the sailed ship's cheapest affordable upgrade, or nothing.
    std::optional<AutoGesture> CheapestUpgrade(ScreenShipyard& shipyard, const UnitUserInfo& unit);
    static Holdings CurrentHoldings();
    static void PrintSpend(const std::string& what, int gold);

    int _battlesSeen = -1;
    bool _hasVisited = false;
    int _bought = 0;
    int _upgrades = 0;
    Holdings _holdings;
};

}  // namespace varnholt
