/*
 * Answers a command-line question about the battle table with an exit code and text, loading the
 * table first if that has not been done. A given id is only checked; without one, both collections
 * are written out in table order, leaving out references that resolve to nothing.
 */
#include "game/world/BattleList.h"

#include "game/world/BattleDefs.h"

namespace varnholt {

namespace {
// Only plunder battles have a countdown, so other kinds print 0 in the last column. A plunder line
// could read "b1 pooled Plunder 4 180".
std::string BattleLine(const BattleInfo& battle, const char* collection) {
    const auto* plunder = dynamic_cast<const BattlePlunderInfo*>(&battle);
    return battle.id() + " " + collection + " " + ToString(battle.battleType()) + " " +
           std::to_string(battle.userCount()) + " " +
           std::to_string(plunder ? plunder->countdownTimer() : 0) + "\n";
}
}  // namespace

BattleListResult ListBattles(const std::string& battleId) {
    if (!BattleDefs::isLoaded() && !BattleDefs::LoadInfos())
        return {1, "varnholt: the battle table does not load\n"};
    if (!battleId.empty()) {
        if (BattleDefs::IsBattleIdValid(battleId)) return {};
        return {2, "varnholt: no battle '" + battleId + "' (see --list-battles)\n"};
    }
    BattleListResult result;
    const BattleDefsInfo& info = BattleDefs::info();
    for (const auto& battle : info.onboardingCollection().battleInfos())
        if (const BattleInfo* b = battle.get()) result.output += BattleLine(*b, "onboarding");
    for (const auto& battle : info.pooledCollection().battleInfos())
        if (const BattleInfo* b = battle.get()) result.output += BattleLine(*b, "pooled");
    return result;
}

}  // namespace varnholt
