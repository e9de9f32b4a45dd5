/*
 * Describes one owned ship by id, overall level and a sparse map of stat levels. Its definition
 * and stat entries come from SaveDataServices: the definition is cached once found, while a stat
 * entry is looked up afresh on each call because stat levels can change.
 */
#include "game/savedata/InventoryUnitData.h"

#include "game/savedata/ISaveDataServices.h"
#include "game/savedata/SaveMembers.h"

namespace varnholt {

namespace {
const std::string kIdKey = "IdKey";
const std::string kLevelKey = "LevelKey";
const std::string kStatLevelKey = "StatLevelKey";
}  // namespace

const UnitUserInfo* InventoryUnitData::info() const {
    // A null result is asked for again next time, so validity can change once the services are
    // installed.
    if (!_info)
        if (ISaveDataServices* services = SaveDataServices::current())
            _info = services->GetUnitUserInfo(_id);
    return _info;
}

int32_t InventoryUnitData::GetStatLevel(eUnitPlayerStatType statType) const {
    auto it = statLevels.find(statType);
    // Looks up without inserting, so reading a stat never adds an entry to the saved map.
    return it == statLevels.end() ? 1 : it->second;
}

// Goes by the id and not the cached definition; a stat with no entry is looked up at level 1.
const UnitStatLevelInfo* InventoryUnitData::GetStatInfo(eUnitPlayerStatType statType) const {
    ISaveDataServices* services = SaveDataServices::current();
    return services ? services->GetUnitStatLevelInfo(_id, statType, GetStatLevel(statType))
                    : nullptr;
}

void InventoryUnitData::SetDefaults() {
    SerializableData::SetDefaults();
    level = 1;
    // An empty map puts every stat back to level 1.
    statLevels.clear();
}

template <class Self, class Io>
void InventoryUnitData::Members(Self& self, Io io) {
    io(kIdKey, self._id);
    io(kLevelKey, self.level);
    io(kStatLevelKey, self.statLevels);
}

void InventoryUnitData::SerializeValues(SerializationWriter& writer) const {
    SerializableData::SerializeValues(writer);
    Members(*this, MemberWriter(writer));
}

void InventoryUnitData::DeserializeValues(SerializationReader& reader) {
    SerializableData::DeserializeValues(reader);
    Members(*this, MemberReader(reader));
    _info = nullptr;  // looked up again by the id read
}

}  // namespace varnholt
