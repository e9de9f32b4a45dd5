/*
 * Pairs a currency id with the amount held and finds the matching definition through
 * SaveDataServices when asked. The amount and id are saved; the definition pointer is only a cache
 * and is dropped after reading.
 */
#include "game/savedata/InventoryCurrencyData.h"

#include "game/savedata/ISaveDataServices.h"
#include "game/savedata/SaveMembers.h"

namespace varnholt {

namespace {
const std::string kIdKey = "IdKey";
const std::string kAmountKey = "AmountKey";
}  // namespace

const CurrencyInfo* InventoryCurrencyData::info() const {
    // A miss is not cached, so the lookup is repeated on the next call until a definition turns
    // up.
    if (!_info)
        if (ISaveDataServices* services = SaveDataServices::current())
            _info = services->GetCurrencyInfo(_id);
    return _info;
}

// The id is left alone: only the amount returns to zero.
void InventoryCurrencyData::SetDefaults() {
    SerializableData::SetDefaults();
    amount = 0;
}

template <class Self, class Io>
void InventoryCurrencyData::Members(Self& self, Io io) {
    io(kIdKey, self._id);
    io(kAmountKey, self.amount);
}

void InventoryCurrencyData::SerializeValues(SerializationWriter& writer) const {
    SerializableData::SerializeValues(writer);
    Members(*this, MemberWriter(writer));
}

void InventoryCurrencyData::DeserializeValues(SerializationReader& reader) {
    SerializableData::DeserializeValues(reader);
    Members(*this, MemberReader(reader));
    _info = nullptr;  // looked up again by the id read
}

}  // namespace varnholt
