// One currency the player holds, nested in the inventory record.
#pragma once

#include <string>

#include "game/savedata/SerializableData.h"

namespace varnholt {

class CurrencyInfo;

class InventoryCurrencyData : public SerializableData {
public:
    InventoryCurrencyData() { SetDefaults(); }
    explicit InventoryCurrencyData(std::string id) : InventoryCurrencyData() {
        _id = std::move(id);
    }

    int32_t amount = 0;

    const std::string& id() const { return _id; }
    // The currency definition, looked up by id on first use.
    const CurrencyInfo* info() const;

    std::string className() const override { return "InventoryCurrencyData"; }
    void SetDefaults() override;
    void SerializeValues(SerializationWriter& writer) const override;
    void DeserializeValues(SerializationReader& reader) override;

private:
    // The stored members, each key once, for both directions.
    template <class Self, class Io>
    static void Members(Self& self, Io io);

    std::string _id;
    mutable const CurrencyInfo* _info = nullptr;
};

}  // namespace varnholt
