/*
 * Stores two lists of battle ids under their own keys, after whatever the base record stores.
 * Defaults empty both lists, and the constructor relies on that for a new record.
 */
#include "game/savedata/DebugSaveData.h"

#include "game/savedata/SaveMembers.h"

namespace varnholt {

namespace {
const std::string kBattleIntroCompleteListKey = "BattleIntroCompleteListKey";
const std::string kBattleGeneralPoolIsolationListKey = "BattleGeneralPoolIsolationListKey";
}  // namespace

void DebugSaveData::SetDefaults() {
    SaveData::SetDefaults();
    battleIntroCompleteList.clear();
    battleGeneralPoolIsolationList.clear();
}

// Self is deduced as const when writing and non-const when reading, which lets one list serve
// both; a new stored member needs its key here and its reset in SetDefaults.
template <class Self, class Io>
void DebugSaveData::Members(Self& self, Io io) {
    io(kBattleIntroCompleteListKey, self.battleIntroCompleteList);
    io(kBattleGeneralPoolIsolationListKey, self.battleGeneralPoolIsolationList);
}

void DebugSaveData::SerializeValues(SerializationWriter& writer) const {
    SaveData::SerializeValues(writer);
    Members(*this, MemberWriter(writer));
}

void DebugSaveData::DeserializeValues(SerializationReader& reader) {
    SaveData::DeserializeValues(reader);
    Members(*this, MemberReader(reader));
}

}  // namespace varnholt
