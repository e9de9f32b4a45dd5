// One ship the player owns, nested in the inventory record.
#pragma once

#include <map>
#include <string>

#include "game/savedata/SaveDataEnums.h"
#include "game/savedata/SerializableData.h"

namespace varnholt {

class UnitUserInfo;
class UnitStatLevelInfo;

class InventoryUnitData : public SerializableData {
public:
    InventoryUnitData() { SetDefaults(); }
    explicit InventoryUnitData(std::string id) : InventoryUnitData() { _id = std::move(id); }

    int32_t level = 1;
    // A stat without an entry is at level 1.
    std::map<eUnitPlayerStatType, int32_t> statLevels;

    const std::string& id() const { return _id; }
    // The user unit definition, looked up by id on first use.
    const UnitUserInfo* info() const;
    bool IsValid() const { return info() != nullptr; }
    int32_t GetStatLevel(eUnitPlayerStatType statType) const;
    // The definition's stat entry at the current level of that stat.
    const UnitStatLevelInfo* GetStatInfo(eUnitPlayerStatType statType) const;

    std::string className() const override { return "InventoryUnitData"; }
    void SetDefaults() override;
    void SerializeValues(SerializationWriter& writer) const override;
    void DeserializeValues(SerializationReader& reader) override;

private:
    // The stored members, each key once, for both directions.
    template <class Self, class Io>
    static void Members(Self& self, Io io);

    std::string _id;
    mutable const UnitUserInfo* _info = nullptr;
};

}  // namespace varnholt
