/*
 * Looks up what a kind of ship drops and what an item scores in plunder battles, by scanning maps
 * whose keys are references to definition records. Both lookups share one helper that compares
 * record addresses.
 */
#include "game/world/BattleRulesetInfo.h"

#include "game/defs/InfoDictionaryCodec.h"

namespace varnholt {

namespace {
// Keys are references; a kind is found by the record they resolve to.
template <class K, class V>
const V* FindByRecord(const InfoDictionary<InfoRef<K>, V>& map, const K* record) {
    // Without this test a null record would match a key whose reference resolves to nothing.
    if (!record) return nullptr;
    // A linear scan in stored order, so the first of two keys for one record wins.
    for (const auto& pair : map.Pairs())
        if (pair.key.get() == record) return &pair.value;
    return nullptr;
}
}  // namespace

// The result points into this ruleset's own map, so it must not outlive the ruleset.
const ItemDropTableInfo* BattleRulesetPlunderInfo::GetDropTable(const UnitNpcInfo* npcInfo) const {
    return FindByRecord(_npcItemDropTables, npcInfo);
}

int32_t BattleRulesetPlunderInfo::GetScoreCountForItem(const ItemInfo* itemInfo) const {
    const int32_t* value = FindByRecord(_itemScoreValues, itemInfo);
    return value ? *value : 0;
}

void BattleRulesetPlunderInfo::Reflect(engine::Reflector<BattleRulesetPlunderInfo>& r) {
    r.Name("BattleRulesetPlunderInfo")
        .Base<BattleRulesetInfo>()
        .Field("npcItemDropTables", &BattleRulesetPlunderInfo::_npcItemDropTables)
        .Field("itemScoreValues", &BattleRulesetPlunderInfo::_itemScoreValues)
        .Field("scoreToGoldConversionRate", &BattleRulesetPlunderInfo::_scoreToGoldConversionRate)
        .Field("scoreToGoldConversionRounding",
               &BattleRulesetPlunderInfo::_scoreToGoldConversionRounding);
}

}  // namespace varnholt
