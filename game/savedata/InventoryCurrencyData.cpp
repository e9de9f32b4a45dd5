#include "game/savedata/InventoryCurrencyData.h"

#include "game/savedata/ISaveDataServices.h"

namespace varnholt {

namespace {
const std::string kIdKey = "IdKey";
const std::string kAmountKey = "AmountKey";
}  // namespace

const CurrencyInfo* InventoryCurrencyData::info() const {
    if (!_info)
        if (ISaveDataServices* services = SaveDataServices::current())
            _info = services->GetCurrencyInfo(_id);
    return _info;
}

void InventoryCurrencyData::SetDefaults() {
    SerializableData::SetDefaults();
    amount = 0;
}

void InventoryCurrencyData::SerializeValues(SerializationWriter& writer) const {
    SerializableData::SerializeValues(writer);
    writer.AddString(kIdKey, _id);
    writer.AddInt32(kAmountKey, amount);
}

void InventoryCurrencyData::DeserializeValues(SerializationReader& reader) {
    SerializableData::DeserializeValues(reader);
    for (size_t i = 0; i < reader.memberCount(); ++i) {
        const std::string& key = reader.memberName(i);
        if (key == kIdKey) {
            _id = reader.StringAt(i);
            _info = nullptr;
        } else if (key == kAmountKey) {
            amount = reader.Int32At(i);
        }
    }
}

}  // namespace varnholt
