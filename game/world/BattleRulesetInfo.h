// Rules of a kind of battle, stored in the battle table under the battle type.
#pragma once

#include <cstdint>

#include "engine/assets/reflection.h"
#include "game/defs/InfoAssets.h"
#include "game/defs/InfoDictionary.h"
#include "game/defs/ItemDropTableInfo.h"
#include "game/defs/ItemInfo.h"
#include "game/defs/UnitInfos.h"

namespace varnholt {

class BattleRulesetInfo {
public:
    virtual ~BattleRulesetInfo() = default;
    static void Reflect(engine::Reflector<BattleRulesetInfo>& r) { r.Name("BattleRulesetInfo"); }
};

class BattleRulesetPlunderInfo : public BattleRulesetInfo {
public:
    // Nothing for a kind without a table.
    const ItemDropTableInfo* GetDropTable(const UnitNpcInfo* npcInfo) const;
    // 0 for a kind without a value.
    int32_t GetScoreCountForItem(const ItemInfo* itemInfo) const;
    float ScoreToGoldConversionRate() const { return _scoreToGoldConversionRate; }
    int32_t ScoreToGoldConversionRounding() const { return _scoreToGoldConversionRounding; }

    static void Reflect(engine::Reflector<BattleRulesetPlunderInfo>& r);

private:
    InfoDictionary<InfoRef<UnitNpcInfo>, ItemDropTableInfo> _npcItemDropTables;
    InfoDictionary<InfoRef<ItemInfo>, int32_t> _itemScoreValues;
    float _scoreToGoldConversionRate = 1;
    int32_t _scoreToGoldConversionRounding = 1;
};

}  // namespace varnholt
