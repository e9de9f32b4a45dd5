/*
 * Shows or hides the battle button by whether the next reward holds a reputation experience entry,
 * and writes that entry into the title.
 */
#include "game/screens/hub/ScreenHubUIBattleButton.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/defs/InventoryEntryInfos.h"
#include "game/defs/RewardInfo.h"

namespace varnholt {

void ScreenHubUIBattleButton::SetNextReward(const RewardInfo* rewardInfo) {
    const auto* xp = InventoryEntryInfo::GetFirstInfoOfType<InventoryEntryReputationXpInfo>(
        rewardInfo ? &rewardInfo->inventoryEntryInfos : nullptr);
    gameObject()->SetActive(xp != nullptr);
    if (!xp || !_title) return;
    // An inline icon followed by a plus sign and the value: a value text of 50 ends the line in
    // +50, no value text leaves the plus alone.
    _title->SetText("<sprite name=" + xp->GetIconAssetName(true, eSize::None) + "> +" +
                    xp->GetValueText().value_or(std::string()));
}

void ScreenHubUIBattleButton::Reflect(engine::Reflector<ScreenHubUIBattleButton>& r) {
    r.Name("ScreenHubUIBattleButton")
        .Base<ButtonGenericImageAndText>()
        .Field("title", &ScreenHubUIBattleButton::_title);
}

}  // namespace varnholt
