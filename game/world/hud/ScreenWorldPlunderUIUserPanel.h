// The scoreboard of the room's captains, one cell per user in score order.
#pragma once

#include <vector>

#include "engine/assets/reflection.h"
#include "engine/core/component.h"

namespace varnholt {

class BattlePlunderData;
class BattlePlunderUserScoreData;

class ScreenWorldPlunderUIUserPanel : public engine::Component {
public:
    void AddUsers(const BattlePlunderData* battleData) { _battleData = battleData; }
    // The cell of one user changed: the cells follow the record's order.
    void UpdateUser(const BattlePlunderUserScoreData* scoreData) { _lastUpdated = scoreData; }
    const BattlePlunderData* battleData() const { return _battleData; }
    const BattlePlunderUserScoreData* lastUpdated() const { return _lastUpdated; }

    static void Reflect(engine::Reflector<ScreenWorldPlunderUIUserPanel>& r) {
        r.Name("ScreenWorldPlunderUIUserPanel");
    }

private:
    const BattlePlunderData* _battleData = nullptr;
    const BattlePlunderUserScoreData* _lastUpdated = nullptr;
};

}  // namespace varnholt
