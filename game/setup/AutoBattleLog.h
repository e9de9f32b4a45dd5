// The automatic player's record of whole battles: it follows each battle from the moment it
// plays to its results, prints one line per battle
//   battle N: ID ended by stars|countdown after S s; team T; player P (position K of U); gold +G;
//   ship SHIP
// and sums up the battles, the player's gathered items and scores for the closing line.
#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/life.h"

namespace varnholt {

class BattlePlunderData;
class ItemInfo;
class ScreenBase;
class ScreenBattleResults;
class ScreenWorldPlunder;
class WorldUnitUser;

class AutoBattleLog {
public:
    // Once a frame, with the screen on top.
    void Follow(ScreenBase* current);

    int battles() const { return _battles; }
    int items() const { return _items; }
    // The player's scores of the battles played, and of the one under way.
    int score() const;
    // The results of the battle just played are shown and its line printed.
    bool isAtResults() const { return _printed && _results.get() != nullptr; }

private:
    void StartBattle(ScreenWorldPlunder* world);
    void PrintBattle();

    engine::Ref<ScreenWorldPlunder> _world;
    engine::Ref<ScreenBattleResults> _results;
    std::shared_ptr<BattlePlunderData> _data;
    engine::ScopedSubscription<WorldUnitUser*, const ItemInfo*> _itemCollected;
    double _startTime = 0, _endTime = -1;
    int _goldAtStart = 0;
    bool _printed = true;
    int _battles = 0, _items = 0, _score = 0;
};

}  // namespace varnholt
