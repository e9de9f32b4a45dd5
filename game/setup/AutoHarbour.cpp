// Sections: Where things are drawn, Errands, Reputation rewards.
#include "game/setup/AutoHarbour.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/app/DebugEx.h"
#include "game/app/DebugLoggerChannels.h"
#include "game/defs/DefsServices.h"
#include "game/defs/InventoryDefs.h"
#include "game/savedata/InventorySaveData.h"
#include "game/screens/hub/ScreenHub.h"
#include "game/screens/hub/ScreenHubUIBattleButton.h"
#include "game/screens/popup/ScreenGenericPopup.h"
#include "game/screens/reputation/ScreenReputationLevel.h"
#include "game/screens/reputation/ScreenReputationLevelUIBarSegment.h"
#include "game/screens/reputation/ScreenReputationLevelUIBarSegmentReward.h"
#include "game/screens/room/ScreenFindUsers.h"
#include "game/screens/topbar/PlayerInfoTopBarUI.h"
#include "game/screens/topbar/PlayerInfoTopBarUIReputationLevelBar.h"
#include "game/ui/ButtonGenericImage.h"
#include "game/ui/ButtonGenericImageAndText.h"
#include "game/ui/NotificationBadgeUI.h"

namespace varnholt {

// [SECTION] Where things are drawn

namespace {
// Fails, leaving min and max untouched, when the element is null, has no RectTransform or sits in
// no canvas.
bool ScreenRectOf(engine::Component* element, engine::Vector2& min, engine::Vector2& max) {
    auto* rect = element ? element->GetComponent<engine::ui::RectTransform>() : nullptr;
    engine::ui::Canvas* canvas = rect ? rect->canvas() : nullptr;
    if (!canvas) return false;
    const engine::Vector2 a = canvas->CanvasToScreen(rect->LocalToCanvas(rect->rect().min()));
    const engine::Vector2 b = canvas->CanvasToScreen(rect->LocalToCanvas(rect->rect().max()));
    // Sorting the corners keeps min at or below max even if the mapping flips an axis.
    // ReachClaimButton needs this for its range test and for the bounds of its clamp.
    min = {std::min(a.x, b.x), std::min(a.y, b.y)};
    max = {std::max(a.x, b.x), std::max(a.y, b.y)};
    return true;
}
}  // namespace

bool AutoScreenPixelOf(engine::Component* element, engine::Vector2& pixel) {
    engine::Vector2 min, max;
    if (!ScreenRectOf(element, min, max)) return false;
    pixel = {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f};
    return true;
}

std::optional<AutoGesture> AutoTapOn(engine::Component* button, std::string what) {
    auto* generic = dynamic_cast<ButtonGenericEmpty*>(button);
    engine::Vector2 pixel;
    // A button that is null, of another kind, not interactable or without a place on the screen
    // gives no gesture, so callers must be ready for an empty result.
    if (!generic || !generic->IsInteractable() || !AutoScreenPixelOf(button, pixel))
        return std::nullopt;
    // The empty second point marks a tap; a swipe carries its end point there, and
    // ClaimReputationRewards tells the two apart by it.
    return AutoGesture{pixel, std::nullopt, std::move(what)};
}

// [SECTION] Errands

AutoHarbour::AutoHarbour() {
    // The errand captures this object's address, so the object must stay where it is for as long
    // as the errand can run.
    AddErrand([this](ScreenBase* screen) { return ClaimReputationRewards(screen); });
}

void AutoHarbour::Follow(ScreenBase* current) {
    // A tap on a claim button only notes the level. The claim is printed once the inventory
    // reports that level as claimed, so a tap without effect prints nothing. The gold is the
    // balance now less the balance at the tap: 150 against 100 prints +50.
    if (_pendingClaimLevel > 0 && InventoryDefs::GetReputationLevelClaimType(_pendingClaimLevel) ==
                                      eReputationRewardClaimState::Claimed) {
        PrintClaim(_pendingClaimLevel,
                   InventoryDefs::GetCurrencyDataAmount(InventoryDefs::kCurrencyGoldId) -
                       _goldBeforeClaim);
        _pendingClaimLevel = 0;
    }
    auto* popup = dynamic_cast<ScreenGenericPopup*>(current);
    // Counts only the frames that the same popup stays on top; another popup, or none, starts
    // again from 0.
    if (popup && _popup == popup) {
        ++_popupFrames;
    } else {
        _popup = popup;
        _popupFrames = 0;
    }
    const bool inRoom = dynamic_cast<ScreenFindUsers*>(current) != nullptr;
    if (inRoom && !_saidRoom)
        DebugEx::Log(DebugLoggerChannels::kDebug, "autoplay: waiting in the room");
    _saidRoom = inRoom;
}

std::optional<AutoGesture> AutoHarbour::NextGesture(ScreenBase* screen, int battlesPlayed,
                                                    bool isBattleWanted) {
    if (_hasGivenUp) return std::nullopt;
    // The count belongs to the popup Follow saw last, so it is applied only when that popup is the
    // screen asked about. Follow therefore has to run first in a frame.
    if (_popup && _popup.get() == screen && _popupFrames >= kPopupPatienceFrames) {
        _hasGivenUp = true;
        const engine::ui::Text* title = _popup->titleText();
        DebugEx::LogError(DebugLoggerChannels::kDebug,
                          "autoplay: the popup \"" + (title ? title->text() : std::string()) +
                              "\" stayed up for " + std::to_string(_popupFrames) +
                              " frames with nothing to press that closes it; giving up");
        return std::nullopt;
    }
    // A changed battle count makes the errands due again, from the first one, at the next visit to
    // the hub.
    if (battlesPlayed != _battlesPlayed) {
        _battlesPlayed = battlesPlayed;
        _areErrandsStarted = false;
    }
    // The errands start at the hub: a screen passed on the way there is none of theirs.
    auto* hub = dynamic_cast<ScreenHub*>(screen);
    if (!_areErrandsStarted) {
        if (!hub) return std::nullopt;
        _areErrandsStarted = true;
        _errandIndex = 0;
    }
    // A finished errand passes the turn to the next within the same call. An unfinished one ends
    // the call, with or without a gesture, so the battle button is not reached before the list is
    // through.
    while (_errandIndex < _errands.size()) {
        AutoStep step = _errands[_errandIndex](screen);
        if (!step.isDone) return step.gesture;
        ++_errandIndex;
    }
    if (!hub || !isBattleWanted) return std::nullopt;
    return AutoTapOn(hub->battleButton(), "the battle button");
}

// [SECTION] Reputation rewards

namespace {
// Returns 0 when nothing can be claimed. The first match is the lowest only while
// reputationLevels() lists the levels in ascending order.
int LowestClaimableLevel() {
    for (int level : InventoryDefs::reputationLevels())
        if (InventoryDefs::GetReputationLevelClaimType(level) ==
            eReputationRewardClaimState::Claimable)
            return level;
    return 0;
}

// The bar shows the player's level and experience: no fill or level-up is still to come.
bool IsSettled(const PlayerInfoTopBarUIReputationLevelBar& bar) {
    // Without an inventory the bar counts as unsettled, so the errand waits instead of finishing.
    const InventorySaveData* inventory = DefsServices::inventory();
    return inventory && bar.displayedLevel() == inventory->reputationLevel &&
           bar.displayedXp() == inventory->reputationXp;
}

// A tap on the claim button when it lies inside the strip's view; otherwise a swipe that
// brings it towards the middle.
std::optional<AutoGesture> ReachClaimButton(ScreenReputationLevel& screen, int level) {
    ScreenReputationLevelUIBarSegment* segment = screen.GetSegment(level);
    ButtonGenericImageAndText* claim =
        segment && segment->reward() ? segment->reward()->claimButton() : nullptr;
    engine::ui::ScrollRect* strip = screen.scrollRect();
    engine::Vector2 button, viewMin, viewMax;
    if (!claim || !strip || !AutoScreenPixelOf(claim, button) ||
        !ScreenRectOf(strip->viewport(), viewMin, viewMax))
        return std::nullopt;
    const std::string what = "the claim button of reputation level " + std::to_string(level);
    // Only x is tested, as the swipe below moves along x alone. A button outside the view must not
    // be tapped, since the tap would land elsewhere.
    if (button.x >= viewMin.x && button.x <= viewMax.x) return AutoTapOn(claim, what);
    const float middle = (viewMin.x + viewMax.x) * 0.5f;
    const float reach = (viewMax.x - viewMin.x) * 0.4f;
    // One swipe covers at most 0.4 of the view's width, so a distant button needs several. With a
    // view from 100 to 1100, the middle is 600 and the reach 400; a button at 1500 asks for -900
    // and gets -400, and the swipe runs from 800 to 400, both inside the view.
    const float shift = std::clamp(middle - button.x, -reach, reach);
    const engine::Vector2 from{middle - shift * 0.5f, (viewMin.y + viewMax.y) * 0.5f};
    return AutoGesture{from, engine::Vector2{from.x + shift, from.y},
                       "a swipe of the reputation strip towards level " + std::to_string(level)};
}
}  // namespace

// Decides afresh from the screen on top, one step per call: the hub leads to the reputation bar, a
// popup to its button, and the reputation screen to the lowest claimable level or, with none left,
// to Back.
AutoStep AutoHarbour::ClaimReputationRewards(ScreenBase* screen) {
    if (auto* hub = dynamic_cast<ScreenHub*>(screen)) {
        PlayerInfoTopBarUI* topBar = hub->playerInfoTopBar();
        PlayerInfoTopBarUIReputationLevelBar* bar = topBar ? topBar->reputationLevelBar() : nullptr;
        if (!bar) return AutoStep::Done();
        // Finishing here would pass the turn on and leave a level-up still being shown without its
        // claim.
        if (!IsSettled(*bar)) return AutoStep::Wait();
        NotificationBadgeUI* badge = bar->notificationBadge();
        // The level test matters beside the badge: a badge still displayed with nothing to claim
        // would otherwise send the player in and out of the reputation screen repeatedly.
        if (!badge || !badge->isDisplayed() || LowestClaimableLevel() == 0) return AutoStep::Done();
        auto tap = AutoTapOn(bar->button(), "the reputation bar");
        return tap ? AutoStep::Make(*tap) : AutoStep::Wait();
    }
    if (auto* popup = dynamic_cast<ScreenGenericPopup*>(screen)) {
        const auto& buttons = popup->actionButtons();
        // The close button serves only a popup without action buttons. If the chosen one cannot be
        // pressed the errand waits, and the frames counted in Follow end that wait.
        auto tap = !buttons.empty() ? AutoTapOn(buttons.front().get(), "the popup's button")
                                    : AutoTapOn(popup->closeButton(), "the popup's close button");
        return tap ? AutoStep::Make(*tap) : AutoStep::Wait();
    }
    auto* reputation = dynamic_cast<ScreenReputationLevel*>(screen);
    if (!reputation) return AutoStep::Done();
    std::optional<AutoGesture> gesture;
    if (const int level = LowestClaimableLevel(); level > 0) {
        gesture = ReachClaimButton(*reputation, level);
        // A swipe claims nothing, so only a tap is noted. The balance is read before the tap is
        // carried out, so the claim's gold shows as a difference.
        if (gesture && !gesture->to) {
            _pendingClaimLevel = level;
            _goldBeforeClaim = InventoryDefs::GetCurrencyDataAmount(InventoryDefs::kCurrencyGoldId);
        }
    } else if (PlayerInfoTopBarUI* topBar = reputation->playerInfoTopBar()) {
        gesture = AutoTapOn(topBar->mainButton(), "Back");
    }
    return gesture ? AutoStep::Make(*gesture) : AutoStep::Wait();
}

void AutoHarbour::PrintClaim(int level, int gold) {
    ++_claims;
    char line[128];
    std::snprintf(line, sizeof line, "claim: reputation level %d; gold +%d", level, gold);
    std::printf("%s\n", line);
    // Flushing puts the line out at once, so it is not lost in the buffer if the run is cut short.
    std::fflush(stdout);
    DebugEx::Log(DebugLoggerChannels::kDebug, std::string("autoplay: ") + line);
}

}  // namespace varnholt
