/*
 * Keeps a list of per-battle counters and answers questions about it by battle id. The started,
 * complete and mark operations go through GetBattleData, which sees only entries with a
 * definition, while the totals add up the whole list. Clean removes entries that have lost their
 * definition, but only when the battle table can be relied on to tell.
 */
#include "game/savedata/BattleSaveData.h"

#include "game/savedata/ISaveDataServices.h"
#include "game/savedata/SaveMembers.h"

namespace varnholt {

namespace {
const std::string kBattleDatasKey = "BattleDatasKey";
}

// The pointer refers into the vector, so it must not be kept across a call that adds or erases
// entries.
BattleData* BattleSaveData::GetBattleData(const std::string& battleId) {
    for (BattleData& data : battleDatas)
        if (data.IsValid() && data.id() == battleId) return &data;
    return nullptr;
}

bool BattleSaveData::IsBattleStarted(const std::string& battleId) {
    BattleData* data = GetBattleData(battleId);
    return data && data->startCount > 0;
}

bool BattleSaveData::IsBattleComplete(const std::string& battleId) {
    BattleData* data = GetBattleData(battleId);
    return data && data->completedCount > 0;
}

void BattleSaveData::MarkBattleStart(const std::string& battleId) {
    BattleData* data = GetBattleData(battleId);
    if (!data) {
        battleDatas.emplace_back(battleId);
        // Taken after the append, since growing the vector may move its elements.
        data = &battleDatas.back();
    }
    ++data->startCount;
}

void BattleSaveData::MarkBattleComplete(const std::string& battleId) {
    if (BattleData* data = GetBattleData(battleId)) ++data->completedCount;
}

// Counts entries without a definition too: stored counts of 2, 0 and 3 give 5 even if one of those
// battles cannot be looked up.
int BattleSaveData::GetTotalStartCount() const {
    int total = 0;
    for (const BattleData& data : battleDatas) total += data.startCount;
    return total;
}

int BattleSaveData::GetTotalCompleteCount() const {
    int total = 0;
    for (const BattleData& data : battleDatas) total += data.completedCount;
    return total;
}

void BattleSaveData::SetDefaults() {
    SaveData::SetDefaults();
    battleDatas.clear();
}

template <class Self, class Io>
void BattleSaveData::Members(Self& self, Io io) {
    io(kBattleDatasKey, self.battleDatas);
}

void BattleSaveData::SerializeValues(SerializationWriter& writer) const {
    SaveData::SerializeValues(writer);
    Members(*this, MemberWriter(writer));
}

void BattleSaveData::DeserializeValues(SerializationReader& reader) {
    SaveData::DeserializeValues(reader);
    Members(*this, MemberReader(reader));
}

void BattleSaveData::UpdateToVersion(int32_t version) {
    // Battle progress of older layouts is dropped.
    if (version == 3) battleDatas.clear();
}

void BattleSaveData::Clean() {
    ISaveDataServices* services = SaveDataServices::current();
    // Without a loaded table every lookup could fail, and the loop below would then erase the
    // player's whole battle history.
    if (!services || !services->IsBattleTableLoaded()) return;
    // Runs from the back so that an erase shifts only entries already visited. The test comes
    // before the decrement, so three entries are visited as 2, 1, 0 and an empty list is skipped
    // without the unsigned index wrapping.
    for (size_t i = battleDatas.size(); i-- > 0;)
        if (!battleDatas[i].IsValid()) battleDatas.erase(battleDatas.begin() + i);
}

}  // namespace varnholt
