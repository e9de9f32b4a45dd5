/*
 * Follow drives a cycle from the screen on top: StartBattle takes the opening figures when a new
 * world is playing, the end time is noted when that world's status turns to Ended, and PrintBattle
 * writes the line once the results screen has given its rewards. _printed separates the phases: it
 * is false from a battle's start until its line is due, and true otherwise. The battle's data is
 * shared from the start, so the line and the score are made without going back to the world.
 */
#include "game/setup/AutoBattleLog.h"

#include <cstdio>

#include "engine/core/time.h"
#include "game/app/DebugEx.h"
#include "game/app/DebugLoggerChannels.h"
#include "game/defs/DefsServices.h"
#include "game/defs/InventoryDefs.h"
#include "game/savedata/UserSaveData.h"
#include "game/screens/results/ScreenBattleResults.h"
#include "game/world/BattleInfo.h"
#include "game/world/ScreenWorldPlunder.h"
#include "game/world/items/ScreenWorldItemController.h"
#include "game/world/units/WorldUnitUser.h"

namespace varnholt {

void AutoBattleLog::StartBattle(ScreenWorldPlunder* world) {
    _world = world;
    _results = nullptr;
    _data = world->initialiseData() ? world->initialiseData()->sharedBattleData() : nullptr;
    _startTime = engine::Time::time();
    // Negative means the battle has not ended; PrintBattle then measures up to the current time.
    _endTime = -1;
    _goldAtStart = InventoryDefs::GetCurrencyDataAmount(InventoryDefs::kCurrencyGoldId);
    _printed = false;
    if (ScreenWorldItemController* items = world->itemController())
        _itemCollected = {items->itemCollectedEvent, [this](WorldUnitUser* ship, const ItemInfo*) {
                              if (ship && ship->userInfo().IsPlayer()) ++_items;
                          }};
}

void AutoBattleLog::Follow(ScreenBase* current) {
    // Later frames find the same world in _world, so the opening figures are taken once per world.
    if (auto* world = dynamic_cast<ScreenWorldPlunder*>(current);
        world && world != _world.get() && world->worldStatus() == eScreenWorldStatus::Playing)
        StartBattle(world);
    if (ScreenWorldPlunder* world = _world.get();
        world && _endTime < 0 && world->worldStatus() == eScreenWorldStatus::Ended) {
        _endTime = engine::Time::time();
        _itemCollected.Reset();
    }
    // Waiting for the rewards lets any gold they add count in the balance that PrintBattle
    // compares with the one at the start.
    if (auto* results = dynamic_cast<ScreenBattleResults*>(current);
        results && !_printed && results->areRewardsGiven()) {
        _results = results;
        PrintBattle();
    }
}

namespace {
const BattlePlunderUserScoreData* PlayerScoreIn(const BattlePlunderData* data) {
    const UserSaveData* user = DefsServices::user();
    return data && user ? data->GetScoreDataForUser(user->id) : nullptr;
}
}  // namespace

int AutoBattleLog::score() const {
    // Once the line is printed, _score already includes this battle, so the live score is left
    // out. With 300 from earlier battles and 120 in this one, the sum is 420 both before and after
    // printing.
    const BattlePlunderUserScoreData* current = _printed ? nullptr : PlayerScoreIn(_data.get());
    return _score + (current ? current->score() : 0);
}

void AutoBattleLog::PrintBattle() {
    _printed = true;
    ++_battles;
    const BattlePlunderData* data = _data.get();
    const BattlePlunderInfo* info = data ? data->info() : nullptr;
    // By now the battle is counted and marked as printed, so one without data or info adds no
    // score and no line, and is not tried again on the next frame.
    if (!data || !info) return;
    const BattlePlunderUserScoreData* player = PlayerScoreIn(data);
    const int playerScore = player ? player->score() : 0;
    _score += playerScore;
    const bool byStars = data->teamScore() >= info->GetBiggestStarScoreRequirement();
    const double seconds = (_endTime < 0 ? engine::Time::time() : _endTime) - _startTime;
    const int gold =
        InventoryDefs::GetCurrencyDataAmount(InventoryDefs::kCurrencyGoldId) - _goldAtStart;
    char line[512];
    std::snprintf(line, sizeof line,
                  "battle %d: %s ended by %s after %.1f s; team %d; player %d (position %d of %d); "
                  "gold +%d; ship %s",
                  _battles, info->id().c_str(), byStars ? "stars" : "countdown", seconds,
                  data->teamScore(), playerScore, data->GetScorePositionForData(player),
                  static_cast<int>(data->orderedUserScoreDatas().size()), gold,
                  player ? player->userInfo().unitId().c_str() : "");
    std::printf("%s\n", line);
    std::fflush(stdout);
    DebugEx::Log(DebugLoggerChannels::kDebug, std::string("autoplay: ") + line);
}

}  // namespace varnholt
