/*
 * Runs the end of a battle as a chain: ActivatePost plays the intro, its stopped event reaches
 * IntroStoppedHandler, and that starts the ShowResults coroutine. ShowResults queues the world
 * screen's deactivation, pays the rewards, records the battle, fills the child widgets and then
 * brings them in with pauses between. SetUp has to supply the initialise data before the intro
 * stops, or the sequence runs with nothing to pay or show. ShowResults also fills
 * _presentedReward, which the continue button reads to choose between the reward screen and the
 * hub.
 */
#include "game/screens/results/ScreenBattleResults.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/timeline/timeline_player.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "game/app/App.h"
#include "game/defs/DefsServices.h"
#include "game/defs/TextDefs.h"
#include "game/platform/audio/AudioController.h"
#include "game/savedata/UserSaveData.h"
#include "game/screens/QueueHubActivation.h"
#include "game/screens/ScreenController.h"
#include "game/screens/ScreenElementTransition.h"
#include "game/screens/ScreenTransitionEffectTrigger.h"
#include "game/screens/results/BattleResultsRewards.h"
#include "game/screens/results/ScreenBattleResultsUIRewardList.h"
#include "game/screens/results/ScreenBattleResultsUIUserList.h"
#include "game/screens/reward/ScreenReward.h"
#include "game/ui/ButtonGenericImageAndText.h"
#include "game/ui/UIStarScoreBar.h"
#include "game/world/BattleDefs.h"
#include "game/world/BattleInfo.h"

namespace varnholt {

namespace {
// Both the widget and the text may be absent; when the lookup finds nothing, the widget keeps the
// text it already has.
void SetGeneralText(engine::ui::Text* text, eTextGeneral group, const char* subId) {
    if (!text) return;
    if (auto value = TextDefs::GetText(eTextType::General, group, subId)) text->SetText(*value);
}
}  // namespace

// The battle data is held by shared ownership, so it stays alive for the results even after other
// holders let go of it.
ScreenBattleResultsInitialiseData::ScreenBattleResultsInitialiseData(
    ScreenBase* worldScreen, std::shared_ptr<BattlePlunderData> battleData)
    : _worldScreen(worldScreen), _battleData(std::move(battleData)) {}

void ScreenBattleResults::Awake() {
    ScreenBase::Awake();
    // These three are looked up among the children instead of being reflected fields. A lookup may
    // find nothing, so ShowResults checks each one before use.
    _uiUserList = gameObject()->GetComponentInChildren<ScreenBattleResultsUIUserList>(true);
    _uiStarScoreBar = gameObject()->GetComponentInChildren<UIStarScoreBar>(true);
    _uiRewardList = gameObject()->GetComponentInChildren<ScreenBattleResultsUIRewardList>(true);
    SetGeneralText(_titleBannerText.get(), eTextGeneral::ScreenBattleResults, "BannerTitle");
    if (_continuebutton)
        if (auto text = TextDefs::GetText(eTextType::General, eTextGeneral::ScreenBattleResults,
                                          "ContinueButton"))
            _continuebutton->SetText(*text);
}

void ScreenBattleResults::SetUp(std::shared_ptr<IScreenInitialiseData> initialiseData) {
    // Data of another type, or none, leaves _initialiseData null; ShowResults then skips payment,
    // record and filling but still brings the parts in.
    _initialiseData = std::dynamic_pointer_cast<ScreenBattleResultsInitialiseData>(initialiseData);
}

void ScreenBattleResults::OnEnable() {
    // Subscribed on enable and reset in OnDisable, so a stop raised while the screen is disabled
    // does not reach the handler.
    if (engine::TimelinePlayer* intro = _introPlayableDirector.get())
        _introStopped = {intro->stoppedEvent, [this] { IntroStoppedHandler(); }};
}

void ScreenBattleResults::OnDisable() { _introStopped.Reset(); }

void ScreenBattleResults::ActivatePost() {
    if (AudioController* audio = App::audioController())
        audio->PlaySFX(eAudioSfxName::RewardFanfareSfx);
    engine::TimelinePlayer* intro = _introPlayableDirector.get();
    // Without an intro no stopped event would ever come, so the handler is called directly;
    // otherwise the battle would never be paid or recorded.
    if (intro)
        intro->Play();
    else
        IntroStoppedHandler();
}

std::vector<InventoryEntryData> ScreenBattleResults::GiveRewards(const BattleInfo& battleInfo,
                                                                 int32_t score, bool isPlayerMvp) {
    return BattleResultsRewards::GiveRewards(battleInfo, score, isPlayerMvp);
}

void ScreenBattleResults::IntroStoppedHandler() {
    // The battle closes once, however often the cut-scene is stopped.
    if (_areRewardsGiven) return;
    // Raised before the coroutine starts, so a stopped event that arrives while ShowResults is
    // suspended already finds it set.
    _areRewardsGiven = true;
    StartRoutine(ShowResults());
}

engine::Task<void> ScreenBattleResults::ShowResults() {
    ScreenController* screens = App::screen();
    if (screens && _initialiseData && _initialiseData->worldScreen())
        screens->QueueDeactivation(_initialiseData->worldScreen());
    // Each link may be null, and the payment below needs both the data and its info.
    BattlePlunderData* data = _initialiseData ? _initialiseData->battleData() : nullptr;
    const BattlePlunderInfo* info = data ? data->info() : nullptr;
    if (data && info) {
        // Without a signed-in user or a score entry for them, player stays null, and the battle is
        // recorded with a personal score and deaths of 0.
        const UserSaveData* user = DefsServices::user();
        const BattlePlunderUserScoreData* player =
            user ? data->GetScoreDataForUser(user->id) : nullptr;
        const int position = data->GetScorePositionForData(player);
        const int userCount = static_cast<int>(data->orderedUserScoreDatas().size());
        // A captain alone in first place is not MVP: a userCount of 1 with position 1 gives false,
        // so solo gold is not doubled.
        const bool isPlayerMvp = BattleResultsRewards::IsMvp(userCount, position);
        // No co_await stands between the payment and the last widget being filled, so the rewards,
        // the completion record and the display are dealt with in one go, before any pause.
        std::vector<InventoryEntryData> rewards =
            GiveRewards(*info, data->teamScore(), isPlayerMvp);
        BattleDefs::MarkBattleComplete(info->id(), userCount, position, data->teamScore(),
                                       player ? player->score() : 0, player ? player->deaths() : 0);
        if (_uiUserList) _uiUserList->SetUserCells(data->orderedUserScoreDatas());
        if (_uiStarScoreBar) {
            _uiStarScoreBar->SetUpMarkers(info->starScoreRequirements());
            _uiStarScoreBar->SetScore(data->teamScore());
        }
        if (_uiRewardList) _uiRewardList->SetRewards(rewards);
        // Has to follow GiveRewards, as it picks the completion entries out of the results
        // returned there.
        KeepPresentedReward(*info, rewards);
    }
    // Only the user list is awaited; the later parts are started and merely spaced by the delays.
    // Counted from the end of the user list's transition, the score bar starts after 0.7 s, the
    // reward list after 0.9 s and the continue button after 1.4 s.
    if (_uiUserList) co_await _uiUserList->TransitionIn();
    co_await engine::Seconds(kScoreBarDelay);
    if (_scoreBarPanelTransition) _scoreBarPanelTransition->TransitionIn();
    co_await engine::Seconds(kRewardListDelay);
    if (_uiRewardList) _uiRewardList->TransitionIn();
    co_await engine::Seconds(kContinueButtonDelay);
    if (_continueButtonTransition) _continueButtonTransition->TransitionIn();
    _isSequenceFinished = true;
}

void ScreenBattleResults::KeepPresentedReward(const BattleInfo& battleInfo,
                                              const std::vector<InventoryEntryData>& rewards) {
    const RewardInfo& reward = battleInfo.completeRewardInfo();
    const size_t count = reward.inventoryEntryInfos.size();
    // Nothing is kept without a character to hand the reward over or without entries. The size
    // check also keeps the unsigned subtraction below from wrapping around.
    if (reward.characterId.empty() || count == 0 || rewards.size() < count) return;
    // The completion reward's results come last, one per entry.
    _presentedReward.emplace(&reward);
    // With one gold result and two completion entries, size is 3 and count is 2, so the loop
    // starts at index 1 and skips the gold; without gold it starts at 0.
    for (size_t i = rewards.size() - count; i < rewards.size(); ++i)
        _presentedReward->Append(rewards[i]);
}

void ScreenBattleResults::ButtonContinuePressedHandler() {
    // The first accepted press wins: _isContinuing is not lowered again, so repeated presses
    // cannot queue a second screen change.
    if (_isContinuing || !isInputEnabled()) return;
    _isContinuing = true;
    ScreenController* screens = App::screen();
    // With no reward to present, or no controller to show it, the player goes straight to the hub.
    if (!_presentedReward || !screens) {
        QueueHubActivation();
        return;
    }
    screens->QueueActivation(eScreenType::Reward, {},
                             std::make_shared<ScreenRewardInitialiseData>(
                                 eScreenRewardDisplayType::BattleComplete, *_presentedReward),
                             std::make_shared<ScreenTransitionEffectFadeTrigger>(kHubFadeDuration),
                             std::make_shared<ScreenTransitionEffectFadeTrigger>(kHubFadeDuration),
                             eScreenActivationTransitionType::DeactivateCurrent);
}

void ScreenBattleResults::Reflect(engine::Reflector<ScreenBattleResults>& r) {
    // Nothing in this class subscribes to the continue button; its handler is exposed by name as
    // an operation instead. The user list, star bar and reward list are not fields here because
    // Awake finds them.
    r.Name("ScreenBattleResults")
        .Field("introPlayableDirector", &ScreenBattleResults::_introPlayableDirector)
        .Field("titleBannerText", &ScreenBattleResults::_titleBannerText)
        .Field("scoreBarPanelTransition", &ScreenBattleResults::_scoreBarPanelTransition)
        .Field("continueButton", &ScreenBattleResults::_continuebutton)
        .Field("continueButtonTransition", &ScreenBattleResults::_continueButtonTransition)
        .Operation("ButtonContinuePressedHandler",
                   &ScreenBattleResults::ButtonContinuePressedHandler);
}

}  // namespace varnholt
