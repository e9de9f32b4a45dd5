// "Battle.dat": how often each battle was started and completed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/savedata/BattleData.h"
#include "game/savedata/SaveDataFile.h"

namespace varnholt {

class BattleSaveData : public SaveDataFile<BattleSaveData> {
public:
    static inline const std::string kFileName = "Battle.dat";

    BattleSaveData() { SetDefaults(); }

    std::vector<BattleData> battleDatas;

    // The entry whose battle definition has this id, walking the list in order.
    BattleData* GetBattleData(const std::string& battleId);
    bool IsBattleStarted(const std::string& battleId);
    bool IsBattleComplete(const std::string& battleId);
    // Neither mark operation marks the record; the battle rules do.
    void MarkBattleStart(const std::string& battleId);
    // The entry must exist (a battle is started before it completes); without one nothing
    // happens.
    void MarkBattleComplete(const std::string& battleId);
    int GetTotalStartCount() const;
    int GetTotalCompleteCount() const;

    std::string className() const override { return "BattleSaveData"; }
    int32_t _targetVersionID() const override { return 3; }
    void SetDefaults() override;
    void SerializeValues(SerializationWriter& writer) const override;
    void DeserializeValues(SerializationReader& reader) override;
    void UpdateToVersion(int32_t version) override;
    // Drops entries whose battle no longer has a definition.
    void Clean() override;

private:
    // The stored members, each key once, for both directions.
    template <class Self, class Io>
    static void Members(Self& self, Io io);
};

}  // namespace varnholt
