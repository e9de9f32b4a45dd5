/*
 * Presents a level's reward: icon, description, claim button and tick. Awake turns clicks into
 * claimButtonPressedEvent, which the owning segment forwards with its level. The segment calls
 * SetUp again after a claim, so SetUp has to undo whatever an earlier claim state switched on.
 */
#include "game/screens/reputation/ScreenReputationLevelUIBarSegmentReward.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/defs/RewardInfo.h"
#include "game/defs/TextDefs.h"
#include "game/ui/ButtonGenericImageAndText.h"
#include "game/ui/UiSprites.h"

namespace varnholt {

void ScreenReputationLevelUIBarSegmentReward::Awake() {
    // Subscribed in Awake and not in SetUp, so repeated refreshes don't add handlers and one click
    // raises the event once.
    if (_claimButton)
        _claimButton->onClick().Subscribe(this, [this] { claimButtonPressedEvent.Invoke(); });
}

void ScreenReputationLevelUIBarSegmentReward::SetUp(const RewardInfo& rewardInfo,
                                                    const std::string& iconAssetName,
                                                    eReputationRewardClaimState claimType) {
    if (_claimButton)
        if (auto title = TextDefs::GetText(eTextType::General, eTextGeneral::ScreenReputationLevel,
                                           "SegmentButtonTitleGet"))
            _claimButton->SetText(*title);
    if (_iconImage) {
        _iconImage->SetSprite(nullptr);
        _iconImage->SetSprite(FindUiSprite(iconAssetName));
    }
    // Only the first entry is described. If there is none, or it is null, the text stays as it
    // was.
    if (_descriptionText && !rewardInfo.inventoryEntryInfos.empty() &&
        rewardInfo.inventoryEntryInfos.front()) {
        const IInventoryEntryInfo& first = *rewardInfo.inventoryEntryInfos.front();
        // Rich text with the title in its own colour and size above the value. A missing title or
        // value becomes an empty string, so the two-line shape holds.
        _descriptionText->SetText("<color=#483738><size=" + std::to_string(_kDescriptionTitleSize) +
                                  ">" + first.GetTitleText().value_or("") + "</size></color>\n" +
                                  first.GetValueText().value_or(""));
    }
    const bool claimable = claimType == eReputationRewardClaimState::Claimable;
    if (_claimButton) {
        _claimButton->gameObject()->SetActive(claimable);
        // Stopping the tween matters on the refresh after a claim, when the button still jumps
        // from the claimable state.
        if (claimable)
            _claimButton->PlayJumpTween(_kButtonJumpHight);
        else
            _claimButton->KillJumpTween();
    }
    // Claimed shows the tick and Claimable the button; in any other state both are hidden.
    if (_tickImage)
        _tickImage->gameObject()->SetActive(claimType == eReputationRewardClaimState::Claimed);
}

void ScreenReputationLevelUIBarSegmentReward::Reflect(
    engine::Reflector<ScreenReputationLevelUIBarSegmentReward>& r) {
    r.Name("ScreenReputationLevelUIBarSegmentReward")
        .Field("claimButton", &ScreenReputationLevelUIBarSegmentReward::_claimButton)
        .Field("tickImage", &ScreenReputationLevelUIBarSegmentReward::_tickImage)
        .Field("iconImage", &ScreenReputationLevelUIBarSegmentReward::_iconImage)
        .Field("descriptionText", &ScreenReputationLevelUIBarSegmentReward::_descriptionText);
}

}  // namespace varnholt
