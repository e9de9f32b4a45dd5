/*
 * Stores a map from dressing type to chosen id and supplies a default id for types with no entry.
 * Clearing the map is therefore enough to put every slot back to its default.
 */
#include "game/savedata/HubSaveData.h"

#include "game/savedata/SaveMembers.h"

namespace varnholt {

namespace {
const std::string kSelectedDressingIdsKey = "SelectedDressingIdsKey";
}

std::string HubSaveData::GetDressingId(eHubDressingType type) const {
    auto it = selectedDressingIds.find(type);
    // An entry is returned as stored, even if its text is empty; the fallback is built on each
    // call and never added to the map, so it is not saved.
    if (it != selectedDressingIds.end()) return it->second;
    return ToString(type) + kDefaultDressingId;
}

void HubSaveData::SetDefaults() {
    SaveData::SetDefaults();
    selectedDressingIds.clear();
}

template <class Self, class Io>
void HubSaveData::Members(Self& self, Io io) {
    io(kSelectedDressingIdsKey, self.selectedDressingIds);
}

void HubSaveData::SerializeValues(SerializationWriter& writer) const {
    SaveData::SerializeValues(writer);
    Members(*this, MemberWriter(writer));
}

void HubSaveData::DeserializeValues(SerializationReader& reader) {
    SaveData::DeserializeValues(reader);
    Members(*this, MemberReader(reader));
}

}  // namespace varnholt
