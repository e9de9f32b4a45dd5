/*
 * Chooses the icon that represents a reputation level and registers the level's fields with the
 * reflector.
 */
#include "game/defs/ReputationLevelInfo.h"

#include "engine/assets/reflection.h"

namespace varnholt {

std::string ReputationLevelInfo::GetIconAssetName() const {
    if (!overrideIconAsset.empty()) return overrideIconAsset;
    const auto& entries = rewardInfo.inventoryEntryInfos;
    // Just the front entry is considered: a null one gives an empty name even when later entries
    // are set.
    if (entries.empty() || !entries.front()) return {};
    return entries.front()->GetIconAssetName(true, eSize::Large);
}

void ReputationLevelInfo::Reflect(engine::Reflector<ReputationLevelInfo>& r) {
    r.Name("ReputationLevelInfo")
        .Field("level", &ReputationLevelInfo::level)
        .Field("xpRequired", &ReputationLevelInfo::xpRequired)
        .Field("overrideIconAsset", &ReputationLevelInfo::overrideIconAsset)
        .Field("rewardInfo", &ReputationLevelInfo::rewardInfo);
}

}  // namespace varnholt
