// A reward as authored (reputation levels, battle completion), and what giving it produced.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/fwd.h"
#include "game/defs/IInventoryEntryInfo.h"

namespace varnholt {

class RewardInfo {
public:
    std::string characterId;  // the character presenting it; may be empty
    InventoryEntryInfoList inventoryEntryInfos;

    static void Reflect(engine::Reflector<RewardInfo>& r);
};

class RewardData {
public:
    explicit RewardData(const RewardInfo* rewardInfo) : _rewardInfo(rewardInfo) {}
    const RewardInfo* rewardInfo() const { return _rewardInfo; }
    const std::vector<InventoryEntryData>& inventoryEntryDatas() const {
        return _inventoryEntryDatas;
    }
    void Append(InventoryEntryData entryData) {
        _inventoryEntryDatas.push_back(std::move(entryData));
    }

private:
    const RewardInfo* _rewardInfo = nullptr;
    std::vector<InventoryEntryData> _inventoryEntryDatas;
};

}  // namespace varnholt
