/*
 * Animates the reputation display from what it shows to what the save data holds. SetUp places the
 * starting values with ShowLevel, and CheckForChange then closes the gap one step at a time: a
 * full bar for each missing level, then the remaining experience. A marked gain waits for the icon
 * burst, whose hit calls CheckForChange. The static fields carry the mark and the starting values
 * across the time when no bar is live.
 */
#include "game/screens/topbar/PlayerInfoTopBarUIReputationLevelBar.h"

#include <algorithm>

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/app/App.h"
#include "game/defs/InventoryDefs.h"
#include "game/defs/TextDefs.h"
#include "game/savedata/InventorySaveData.h"
#include "game/savedata/SaveDataController.h"
#include "game/screens/topbar/PlayerInfoTopBarUIReputationLevelBarNextReward.h"
#include "game/ui/ButtonGenericEmpty.h"
#include "game/ui/FillBarWithTextUI.h"
#include "game/ui/IconSpewUI.h"
#include "game/ui/NotificationBadgeUI.h"

namespace varnholt {

namespace {
InventorySaveData* Inventory() {
    SaveDataController* saveData = App::saveData();
    return saveData ? saveData->inventory() : nullptr;
}
// Without save data the player counts as level 1 with no experience.
int PlayerLevel() { return Inventory() ? Inventory()->reputationLevel : 1; }
int PlayerXp() { return Inventory() ? Inventory()->reputationXp : 0; }
// A level with no entry needs 0, so callers get a number in any case.
int XpRequired(int level) {
    const ReputationLevelInfo* info = InventoryDefs::GetReputationLevelInfo(level);
    return info ? info->xpRequired : 0;
}
}  // namespace

void PlayerInfoTopBarUIReputationLevelBar::Awake() {
    // Links set through reflection are kept, and the children are searched only for those left
    // empty. The level text has no such search and simply stays unset.
    if (!_fillBar) _fillBar = gameObject()->GetComponentInChildren<FillBarWithTextUI>(true);
    if (!_notificationBadge)
        _notificationBadge = gameObject()->GetComponentInChildren<NotificationBadgeUI>(true);
    if (!_nextReward)
        _nextReward =
            gameObject()->GetComponentInChildren<PlayerInfoTopBarUIReputationLevelBarNextReward>(
                true);
    _iconSpew = gameObject()->GetComponentInChildren<IconSpewUI>(true);
    if (_iconSpew)
        _iconSpew->targetHitEvent().Subscribe(this,
                                              [this] { ReputationBarIconSpewTargetHitHandler(); });
    _button = gameObject()->GetComponentInChildren<ButtonGenericEmpty>(true);
    if (_button)
        _button->onClick().Subscribe(this, [this] { ReputationLevelBarButtonPressedHandler(); });
}

void PlayerInfoTopBarUIReputationLevelBar::SetUp(bool isHidden) {
    gameObject()->SetActive(!isHidden);
    if (!isHidden) {
        // Both starting values must have been stored; the bar then opens at the old state and the
        // burst leads on to the current one.
        if (_isMarkedForIconSpew && _levelFromValue >= 0 && _xpFromValue >= 0) {
            ShowLevel(_levelFromValue, _xpFromValue);
            Spew();
        } else {
            ShowLevel(PlayerLevel(), PlayerXp());
        }
    }
    _instance = this;
    // Cleared so that a stored gain is played once only.
    _levelFromValue = -1;
    _xpFromValue = -1;
}

void PlayerInfoTopBarUIReputationLevelBar::ShowLevel(int level, int xp) {
    // A fill still running is stopped first, so it cannot go on over the values set below.
    if (_fillBar) _fillBar->KillTween();
    SetLevelValue(level);
    // The bar measures progress towards the level after the one shown.
    SetBarValue(xp, level + 1);
    SetNotificationBadge(level);
    SetNextReward(level);
}

void PlayerInfoTopBarUIReputationLevelBar::Spew() {
    // The mark is used up here, so later gains move the bar without a burst until a new mark is
    // set.
    _isMarkedForIconSpew = false;
    if (_iconSpew)
        _iconSpew->Spew(kIconSpewAmount, _iconSpewOrigin, kIconSpewDuration);
    else
        CheckForChange();
}

void PlayerInfoTopBarUIReputationLevelBar::CheckForChange() {
    // Say level 2 is shown, level 3 needs 100, and the player is at level 3 with 20. The bar fills
    // to 100, the handler shows level 3 with an empty bar, and the next call tweens to 20. Each
    // round raises the shown level by one, which ends the chain.
    if (_displayedLevel < PlayerLevel()) {
        TweenBarValue(XpRequired(_displayedLevel + 1), [this, level = _displayedLevel + 1] {
            FillBarForLevelCompleteHandler(level);
        });
    } else if (_displayedXp < PlayerXp()) {
        TweenBarValue(PlayerXp(), {});
    }
}

void PlayerInfoTopBarUIReputationLevelBar::FillBarForLevelCompleteHandler(int level) {
    SetLevelValue(level);
    // The bar restarts from zero against the next level's need before CheckForChange looks at what
    // is left.
    SetBarValue(0, level + 1);
    SetNotificationBadge(level);
    SetNextReward(level);
    CheckForChange();
}

void PlayerInfoTopBarUIReputationLevelBar::SetLevelValue(int level) {
    _displayedLevel = level;
    if (_levelText) _levelText->SetText(std::to_string(level));
}

void PlayerInfoTopBarUIReputationLevelBar::SetBarValue(int xp, int targetLevel) {
    _displayedXp = xp;
    if (!_fillBar) return;
    // After the last level there is no target, so the bar gets a maximum of 0 and a fixed text in
    // place of the numbers. The override is removed again whenever a target exists.
    if (const ReputationLevelInfo* target = InventoryDefs::GetReputationLevelInfo(targetLevel)) {
        _fillBar->SetOverrideText(std::nullopt);
        _fillBar->SetFill(static_cast<float>(xp), static_cast<float>(target->xpRequired));
    } else {
        _fillBar->SetFill(static_cast<float>(xp), 0);
        _fillBar->SetOverrideText(
            TextDefs::GetText(eTextType::General, eTextGeneral::Shared, "ReputationXpFullTitle"));
    }
}

void PlayerInfoTopBarUIReputationLevelBar::TweenBarValue(int toValue,
                                                         std::function<void()> completeCallback) {
    // Records the goal at the start of the tween, so a repeated check during the last fill finds
    // no difference and does not restart it.
    _displayedXp = toValue;
    if (_fillBar)
        _fillBar->TweenFill(static_cast<float>(toValue), kFillSpeed, std::move(completeCallback));
    else if (completeCallback)
        completeCallback();
}

void PlayerInfoTopBarUIReputationLevelBar::SetNotificationBadge(int level) {
    if (!_notificationBadge) return;
    InventorySaveData* inventory = Inventory();
    int claimed = inventory ? static_cast<int>(inventory->reputationLevelRewardClaimed.size()) : 0;
    // Level 1 has no reward to claim: at level 3 the badge shows while fewer than 2 are claimed,
    // at level 1 it stays hidden.
    _notificationBadge->SetDisplayed(claimed < level - 1);
}

void PlayerInfoTopBarUIReputationLevelBar::SetNextReward(int level) {
    if (_nextReward) _nextReward->SetUp(InventoryDefs::GetReputationLevelInfo(level + 1));
}

void PlayerInfoTopBarUIReputationLevelBar::MarkForIconSpew(engine::Vector3 position) {
    _isMarkedForIconSpew = true;
    _iconSpewOrigin = position;
}

// The new amounts are ignored, because CheckForChange reads the goal from the save data; only the
// old ones are needed as a starting point.
void PlayerInfoTopBarUIReputationLevelBar::InventoryReputationXpIncreasedHandler(int oldLevelAmount,
                                                                                 int,
                                                                                 int oldXpAmount,
                                                                                 int) {
    PlayerInfoTopBarUIReputationLevelBar* live = _instance.get();
    if (!live) {
        _levelFromValue = oldLevelAmount;
        _xpFromValue = oldXpAmount;
        return;
    }
    if (_isMarkedForIconSpew)
        live->Spew();
    else
        live->CheckForChange();
}

void PlayerInfoTopBarUIReputationLevelBar::Reflect(
    engine::Reflector<PlayerInfoTopBarUIReputationLevelBar>& r) {
    r.Name("PlayerInfoTopBarUIReputationLevelBar")
        .Field("fillBar", &PlayerInfoTopBarUIReputationLevelBar::_fillBar)
        .Field("levelText", &PlayerInfoTopBarUIReputationLevelBar::_levelText)
        .Field("notificationBadge", &PlayerInfoTopBarUIReputationLevelBar::_notificationBadge)
        .Field("nextReward", &PlayerInfoTopBarUIReputationLevelBar::_nextReward);
}

}  // namespace varnholt
