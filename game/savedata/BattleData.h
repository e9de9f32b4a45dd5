// One battle ever started, nested in the battle record.
#pragma once

#include <string>

#include "game/savedata/SerializableData.h"

namespace varnholt {

class BattleInfo;

class BattleData : public SerializableData {
public:
    BattleData() { SetDefaults(); }
    explicit BattleData(std::string id) : BattleData() { _id = std::move(id); }

    int32_t startCount = 0;
    int32_t completedCount = 0;

    const std::string& id() const { return _id; }
    // The battle definition, looked up by id on first use.
    const BattleInfo* info() const;
    bool IsValid() const { return info() != nullptr; }

    std::string className() const override { return "BattleData"; }
    void SetDefaults() override;
    void SerializeValues(SerializationWriter& writer) const override;
    void DeserializeValues(SerializationReader& reader) override;

private:
    // The stored members, each key once, for both directions.
    template <class Self, class Io>
    static void Members(Self& self, Io io);

    std::string _id;
    mutable const BattleInfo* _info = nullptr;
};

}  // namespace varnholt
