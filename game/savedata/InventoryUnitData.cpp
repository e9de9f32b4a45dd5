#include "game/savedata/InventoryUnitData.h"

#include "game/savedata/ISaveDataServices.h"

namespace varnholt {

namespace {
const std::string kIdKey = "IdKey";
const std::string kLevelKey = "LevelKey";
const std::string kStatLevelKey = "StatLevelKey";
}  // namespace

const UnitUserInfo* InventoryUnitData::info() const {
    if (!_info)
        if (ISaveDataServices* services = SaveDataServices::current())
            _info = services->GetUnitUserInfo(_id);
    return _info;
}

int32_t InventoryUnitData::GetStatLevel(eUnitPlayerStatType statType) const {
    auto it = statLevels.find(statType);
    return it == statLevels.end() ? 1 : it->second;
}

const UnitStatLevelInfo* InventoryUnitData::GetStatInfo(eUnitPlayerStatType statType) const {
    ISaveDataServices* services = SaveDataServices::current();
    return services ? services->GetUnitStatLevelInfo(_id, statType, GetStatLevel(statType))
                    : nullptr;
}

void InventoryUnitData::SetDefaults() {
    SerializableData::SetDefaults();
    level = 1;
    statLevels.clear();
}

void InventoryUnitData::SerializeValues(SerializationWriter& writer) const {
    SerializableData::SerializeValues(writer);
    writer.AddString(kIdKey, _id);
    writer.AddInt32(kLevelKey, level);
    writer.AddMap(kStatLevelKey, statLevels);
}

void InventoryUnitData::DeserializeValues(SerializationReader& reader) {
    SerializableData::DeserializeValues(reader);
    for (size_t i = 0; i < reader.memberCount(); ++i) {
        const std::string& key = reader.memberName(i);
        if (key == kIdKey) {
            _id = reader.StringAt(i);
            _info = nullptr;
        } else if (key == kLevelKey) {
            level = reader.Int32At(i);
        } else if (key == kStatLevelKey) {
            statLevels = reader.MapAt<eUnitPlayerStatType, int32_t>(i);
        }
    }
}

}  // namespace varnholt
