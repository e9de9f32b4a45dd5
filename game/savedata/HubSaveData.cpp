#include "game/savedata/HubSaveData.h"

namespace varnholt {

namespace {
const std::string kSelectedDressingIdsKey = "SelectedDressingIdsKey";
}

std::string HubSaveData::GetDressingId(eHubDressingType type) const {
    auto it = selectedDressingIds.find(type);
    if (it != selectedDressingIds.end()) return it->second;
    return ToString(type) + kDefaultDressingId;
}

void HubSaveData::SetDefaults() {
    SaveData::SetDefaults();
    selectedDressingIds.clear();
}

void HubSaveData::SerializeValues(SerializationWriter& writer) const {
    SaveData::SerializeValues(writer);
    writer.AddMap(kSelectedDressingIdsKey, selectedDressingIds);
}

void HubSaveData::DeserializeValues(SerializationReader& reader) {
    SaveData::DeserializeValues(reader);
    for (size_t i = 0; i < reader.memberCount(); ++i)
        if (reader.memberName(i) == kSelectedDressingIdsKey)
            selectedDressingIds = reader.MapAt<eHubDressingType, std::string>(i);
}

}  // namespace varnholt
