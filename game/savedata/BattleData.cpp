#include "game/savedata/BattleData.h"

#include "game/savedata/ISaveDataServices.h"

namespace varnholt {

namespace {
const std::string kIdKey = "IdKey";
const std::string kStartCountKey = "StartCountKey";
const std::string kCompletedCountKey = "CompletedCountKey";
}  // namespace

const BattleInfo* BattleData::info() const {
    if (!_info)
        if (ISaveDataServices* services = SaveDataServices::current())
            _info = services->GetBattleInfo(_id);
    return _info;
}

void BattleData::SetDefaults() {
    SerializableData::SetDefaults();
    startCount = 0;
    completedCount = 0;
}

void BattleData::SerializeValues(SerializationWriter& writer) const {
    SerializableData::SerializeValues(writer);
    writer.AddString(kIdKey, _id);
    writer.AddInt32(kStartCountKey, startCount);
    writer.AddInt32(kCompletedCountKey, completedCount);
}

void BattleData::DeserializeValues(SerializationReader& reader) {
    SerializableData::DeserializeValues(reader);
    for (size_t i = 0; i < reader.memberCount(); ++i) {
        const std::string& key = reader.memberName(i);
        if (key == kIdKey) {
            _id = reader.StringAt(i);
            _info = nullptr;
        } else if (key == kStartCountKey) {
            startCount = reader.Int32At(i);
        } else if (key == kCompletedCountKey) {
            completedCount = reader.Int32At(i);
        }
    }
}

}  // namespace varnholt
