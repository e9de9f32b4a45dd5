// What a world screen is activated with: the battle's per-battle record.
#pragma once

#include <memory>

#include "game/screens/ScreenTypes.h"
#include "game/world/BattlePlunderData.h"

namespace varnholt {

// Shares ownership of the battle record, so the record lives at least as long as this data. The
// accessor lends a plain pointer, which is null if no record was given.
class ScreenWorldInitialiseData : public IScreenInitialiseData {
public:
    explicit ScreenWorldInitialiseData(std::shared_ptr<BattleData2> battleData)
        : _battleData(std::move(battleData)) {}
    BattleData2* battleData() const { return _battleData.get(); }

protected:
    std::shared_ptr<BattleData2> _battleData;
};

class ScreenWorldPlunderInitialiseData : public ScreenWorldInitialiseData {
public:
    // The base is built first and takes a copy of the pointer; only then is the argument moved
    // into the member.
    explicit ScreenWorldPlunderInitialiseData(std::shared_ptr<BattlePlunderData> battleData)
        : ScreenWorldInitialiseData(battleData), _plunderData(std::move(battleData)) {}
    // Hides the base accessor rather than overriding it, so a call through the base type yields
    // the general record.
    BattlePlunderData* battleData() const { return _plunderData.get(); }
    const std::shared_ptr<BattlePlunderData>& sharedBattleData() const { return _plunderData; }

private:
    std::shared_ptr<BattlePlunderData> _plunderData;
};

}  // namespace varnholt
