// How the loading chain reaches a battle: a new player's first battle, or one named on the
// command line for trying arenas, pictures and benchmarks.
#pragma once

#include <string>
#include <vector>

#include "game/defs/UserInfo.h"
#include "game/screens/appLoading/AppLoadingSteps.h"

namespace varnholt {

class BattleInfo;

class BattleLaunch {
public:
    // The player and then `userCount` - 1 bots, each bot picked as the room picks them.
    static std::vector<UserInfo> PickUsers(const BattleInfo& battle, int userCount);
    // The world screen of `battle`, its data and its content scene.
    static AppLoadingNextScreen WorldScreenFor(const BattleInfo& battle, int userCount);
    // Leaves the current screen for the battle's world screen, with fades, as the room does.
    static void QueueBattle(const BattleInfo& battle, int userCount);
    // A new player's start goes to the next battle, alone.
    static void RouteFirstBattle();
    // The loading chain ends in `battleId` with `userCount` users (below 1: the battle's own).
    static void RouteRequestedBattle(std::string battleId, int userCount);
};

}  // namespace varnholt
