// The end of a plunder battle, over the cached world screen. An intro cut-scene plays; when it
// stops the battle closes for good: the world screen goes, the team score becomes gold (doubled
// for the MVP), the completion reward is given, the completion is recorded, and the ranking,
// the star bar and the list of gains slide in one after another. Continue leads to the hub, or
// first to the reward screen when a character hands the battle's completion reward over.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/fwd.h"
#include "game/defs/IInventoryEntryInfo.h"
#include "game/defs/RewardInfo.h"
#include "game/screens/ScreenBase.h"
#include "game/world/BattlePlunderData.h"

namespace engine {
class TimelinePlayer;
}

namespace varnholt {

class ButtonGenericImageAndText;
class BattleInfo;
class ScreenBattleResultsUIRewardList;
class ScreenBattleResultsUIUserList;
class ScreenElementTransition;
class UIStarScoreBar;

class ScreenBattleResultsInitialiseData : public IScreenInitialiseData {
public:
    ScreenBattleResultsInitialiseData(ScreenBase* worldScreen,
                                      std::shared_ptr<BattlePlunderData> battleData);
    ScreenBase* worldScreen() const { return _worldScreen.get(); }
    BattlePlunderData* battleData() const { return _battleData.get(); }

private:
    engine::Ref<ScreenBase> _worldScreen;
    std::shared_ptr<BattlePlunderData> _battleData;
};

class ScreenBattleResults : public ScreenBase {
public:
    // Pauses between the parts sliding in, in seconds.
    static constexpr float kScoreBarDelay = 0.7f;
    static constexpr float kRewardListDelay = 0.2f;
    static constexpr float kContinueButtonDelay = 0.5f;

    eScreenType screenType() const override { return eScreenType::BattleResults; }
    void SetUp(std::shared_ptr<IScreenInitialiseData> initialiseData) override;

    static std::vector<InventoryEntryData> GiveRewards(const BattleInfo& battleInfo, int32_t score,
                                                       bool isPlayerMvp);
    void ButtonContinuePressedHandler();

    ScreenBattleResultsInitialiseData* initialiseData() const { return _initialiseData.get(); }
    ButtonGenericImageAndText* continueButton() const { return _continuebutton.get(); }
    ScreenBattleResultsUIUserList* uiUserList() const { return _uiUserList.get(); }
    UIStarScoreBar* uiStarScoreBar() const { return _uiStarScoreBar.get(); }
    ScreenBattleResultsUIRewardList* uiRewardList() const { return _uiRewardList.get(); }
    // The gains of the battle, once given; also true when the sequence found nothing to give.
    bool areRewardsGiven() const { return _areRewardsGiven; }
    // Every part has slid in.
    bool isSequenceFinished() const { return _isSequenceFinished; }
    // The completion reward as given, when a character hands it over on the reward screen.
    const std::optional<RewardData>& presentedReward() const { return _presentedReward; }

    static void Reflect(engine::Reflector<ScreenBattleResults>& r);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void ActivatePost() override;

private:
    void IntroStoppedHandler();
    engine::Task<void> ShowResults();
    void KeepPresentedReward(const BattleInfo& battleInfo,
                             const std::vector<InventoryEntryData>& rewards);

    engine::Ref<engine::TimelinePlayer> _introPlayableDirector;
    engine::Ref<engine::ui::Text> _titleBannerText;
    engine::Ref<ScreenElementTransition> _scoreBarPanelTransition;
    engine::Ref<ButtonGenericImageAndText> _continuebutton;
    engine::Ref<ScreenElementTransition> _continueButtonTransition;
    engine::Ref<ScreenBattleResultsUIUserList> _uiUserList;
    engine::Ref<UIStarScoreBar> _uiStarScoreBar;
    engine::Ref<ScreenBattleResultsUIRewardList> _uiRewardList;
    std::shared_ptr<ScreenBattleResultsInitialiseData> _initialiseData;
    std::optional<RewardData> _presentedReward;
    engine::ScopedSubscription<> _introStopped;
    bool _areRewardsGiven = false;
    bool _isSequenceFinished = false;
    bool _isContinuing = false;
};

}  // namespace varnholt
