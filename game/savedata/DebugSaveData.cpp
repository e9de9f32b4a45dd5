#include "game/savedata/DebugSaveData.h"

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

void DebugSaveData::SerializeValues(SerializationWriter& writer) const {
    SaveData::SerializeValues(writer);
    writer.AddStringList(kBattleIntroCompleteListKey, battleIntroCompleteList);
    writer.AddStringList(kBattleGeneralPoolIsolationListKey, battleGeneralPoolIsolationList);
}

void DebugSaveData::DeserializeValues(SerializationReader& reader) {
    SaveData::DeserializeValues(reader);
    for (size_t i = 0; i < reader.memberCount(); ++i) {
        const std::string& key = reader.memberName(i);
        if (key == kBattleIntroCompleteListKey)
            battleIntroCompleteList = reader.StringListAt(i);
        else if (key == kBattleGeneralPoolIsolationListKey)
            battleGeneralPoolIsolationList = reader.StringListAt(i);
    }
}

}  // namespace varnholt
