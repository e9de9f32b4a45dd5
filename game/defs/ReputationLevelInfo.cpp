#include "game/defs/ReputationLevelInfo.h"

namespace varnholt {

std::string ReputationLevelInfo::GetIconAssetName() const {
    if (!overrideIconAsset.empty()) return overrideIconAsset;
    const auto& entries = rewardInfo.inventoryEntryInfos;
    if (entries.empty() || !entries.front()) return {};
    return entries.front()->GetIconAssetName(true, eSize::Large);
}

}  // namespace varnholt
