/*
 * Holds the start and completion counts of one battle and ties its id to a definition found
 * through SaveDataServices. Writing and reading run the base class first and then one shared
 * member list, so both directions use the same keys in the same order.
 */
#include "game/savedata/BattleData.h"

#include "game/savedata/ISaveDataServices.h"
#include "game/savedata/SaveMembers.h"

namespace varnholt {

namespace {
const std::string kIdKey = "IdKey";
const std::string kStartCountKey = "StartCountKey";
const std::string kCompletedCountKey = "CompletedCountKey";
}  // namespace

const BattleInfo* BattleData::info() const {
    // Only a found definition is cached; after a miss the pointer stays null and the next call
    // asks again, so an entry created before the services are installed can still become valid.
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

template <class Self, class Io>
void BattleData::Members(Self& self, Io io) {
    io(kIdKey, self._id);
    io(kStartCountKey, self.startCount);
    io(kCompletedCountKey, self.completedCount);
}

void BattleData::SerializeValues(SerializationWriter& writer) const {
    SerializableData::SerializeValues(writer);
    Members(*this, MemberWriter(writer));
}

void BattleData::DeserializeValues(SerializationReader& reader) {
    SerializableData::DeserializeValues(reader);
    Members(*this, MemberReader(reader));
    _info = nullptr;  // looked up again by the id read
}

}  // namespace varnholt
