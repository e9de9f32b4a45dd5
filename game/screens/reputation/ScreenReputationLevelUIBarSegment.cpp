/*
 * Shows one level of the ladder and passes its claim press on to the screen. SetUp compares the
 * level with the player's to choose how the bar looks, then calls Refresh, which hands the reward
 * and its claim state to the reward child. The forwarding lasts from OnEnable to OnDisable and
 * reads _level at the moment of the press, so SetUp may come after enabling.
 */
#include "game/screens/reputation/ScreenReputationLevelUIBarSegment.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_codecs.h"
#include "engine/ui/text.h"
#include "game/app/App.h"
#include "game/defs/InventoryDefs.h"
#include "game/savedata/InventorySaveData.h"
#include "game/savedata/SaveDataController.h"
#include "game/screens/reputation/ScreenReputationLevelUIBarSegmentReward.h"
#include "game/ui/ButtonGenericImageAndText.h"
#include "game/ui/FillBarUI.h"

namespace varnholt {

namespace {
const InventorySaveData* Inventory() {
    SaveDataController* saveData = App::saveData();
    return saveData ? saveData->inventory() : nullptr;
}
}  // namespace

void ScreenReputationLevelUIBarSegment::Awake() {
    _rectTransform = GetComponent<engine::ui::RectTransform>();
}

void ScreenReputationLevelUIBarSegment::OnEnable() {
    if (_reward)
        _claimPressed = engine::ScopedSubscription<>(_reward->claimButtonPressedEvent,
                                                     [this] { rewardClaimEvent.Invoke(_level); });
}

// Ends the forwarding, so a disabled segment sends no claims; the next OnEnable subscribes afresh.
void ScreenReputationLevelUIBarSegment::OnDisable() { _claimPressed.Reset(); }

void ScreenReputationLevelUIBarSegment::SetUp(
    int level, const OnboardingStepButtonInfo* onboardingStepButtonInfo) {
    _level = level;
    _levelInfo = InventoryDefs::GetReputationLevelInfo(level);
    if (_levelText) _levelText->SetText(std::to_string(level));
    const InventorySaveData* inventory = Inventory();
    const int playerLevel = inventory ? inventory->reputationLevel : 1;
    // At player level 3, levels 1 to 3 get the completed sprite and a full bar, level 4 shows the
    // experience gathered so far, and levels from 5 on hide the fill image.
    if (level <= playerLevel) {
        if (_barFillImage) _barFillImage->SetSprite(_barFillCompleteSprite);
        if (_fillBar) _fillBar->SetFill(1, 1);
        // Only a reached level gets the forced click, since a later one has nothing to claim yet.
        if (onboardingStepButtonInfo) AddOnboardingForceButtonClick(onboardingStepButtonInfo);
    } else if (level == playerLevel + 1) {
        // Current experience against what the level requires, such as 30 and 120; either one
        // becomes 0 if its source is missing.
        if (_fillBar)
            _fillBar->SetFill(static_cast<float>(inventory ? inventory->reputationXp : 0),
                              static_cast<float>(_levelInfo ? _levelInfo->xpRequired : 0));
    } else if (_barFillImage) {
        _barFillImage->gameObject()->SetActive(false);
    }
    Refresh();
}

// Can be called again on its own after a claim: it reads the claim state anew and leaves the bar
// alone. Nothing happens until SetUp has found the level's info.
void ScreenReputationLevelUIBarSegment::Refresh() {
    if (!_reward || !_levelInfo) return;
    _reward->SetUp(_levelInfo->rewardInfo, _levelInfo->GetIconAssetName(),
                   InventoryDefs::GetReputationLevelClaimType(_level));
}

void ScreenReputationLevelUIBarSegment::AddOnboardingForceButtonClick(
    const OnboardingStepButtonInfo* onboardingStepButtonInfo) {
    if (_reward && _reward->claimButton())
        _reward->claimButton()->AddOnboardingForceButtonClick(onboardingStepButtonInfo);
}

void ScreenReputationLevelUIBarSegment::Reflect(
    engine::Reflector<ScreenReputationLevelUIBarSegment>& r) {
    r.Name("ScreenReputationLevelUIBarSegment")
        .Field("levelText", &ScreenReputationLevelUIBarSegment::_levelText)
        .Field("fillBar", &ScreenReputationLevelUIBarSegment::_fillBar)
        .Field("barFillImage", &ScreenReputationLevelUIBarSegment::_barFillImage)
        .Field("barFillCompleteSprite", &ScreenReputationLevelUIBarSegment::_barFillCompleteSprite)
        .Field("reward", &ScreenReputationLevelUIBarSegment::_reward)
        .Field("iconSpewOriginTransform",
               &ScreenReputationLevelUIBarSegment::_iconSpewOriginTransform);
}

}  // namespace varnholt
