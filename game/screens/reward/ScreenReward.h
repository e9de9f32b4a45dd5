// One reward on its own: a title, the character who hands it over and a grid of the gained
// entries that pop in one after another; the continue button appears last and leads to the hub.
#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/assets/enum_name.h"
#include "engine/core/event.h"
#include "engine/tween/tween.h"
#include "engine/ui/fwd.h"
#include "game/defs/RewardInfo.h"
#include "game/screens/ScreenBase.h"

namespace varnholt {

class ButtonGenericImageAndText;
class ScreenElementTransition;
class ScreenSharedInventoryEntryGridUI;

// Load compares against BattleComplete to pick the title; None gives the default one.
enum class eScreenRewardDisplayType { None = 0, BattleComplete = 1 };
inline std::span<const engine::EnumName<eScreenRewardDisplayType>> EnumNames(
    eScreenRewardDisplayType) {
    // Has to be static: the returned span only points at the array and would dangle if it were a
    // plain local. The unnamed parameter serves to pick the overload by enum type.
    static constexpr engine::EnumName<eScreenRewardDisplayType> names[] = {
        {"None", eScreenRewardDisplayType::None},
        {"BattleComplete", eScreenRewardDisplayType::BattleComplete}};
    return names;
}

class ScreenRewardInitialiseData : public IScreenInitialiseData {
public:
    // The parameters share the members' names. In the initialiser list the outer name is the
    // member and the inner one the parameter, so rewardData is moved from the argument.
    ScreenRewardInitialiseData(eScreenRewardDisplayType displayType, RewardData rewardData)
        : displayType(displayType), rewardData(std::move(rewardData)) {}
    eScreenRewardDisplayType displayType = eScreenRewardDisplayType::None;
    RewardData rewardData;
};

class ScreenReward : public ScreenBase {
public:
    static constexpr float kTitleDelay = 0.5f;
    static constexpr float kTitleScaleDuration = 0.5f;
    static constexpr float kGridDelay = 1.0f;
    // With three entries the last one starts 0.3 s after the grid does, and the button starts
    // growing at that moment, 1.8 s into the sequence, and ends at 2.2 s.
    static constexpr float kButtonScaleDuration = 0.4f;

    eScreenType screenType() const override { return eScreenType::Reward; }
    void SetUp(std::shared_ptr<IScreenInitialiseData> initialiseData) override;
    void ButtonContinuePressedHandler();

    engine::ui::Text* titleText() const { return _titleText.get(); }
    engine::ui::Image* npcImage() const { return _npcImage.get(); }
    ButtonGenericImageAndText* continueButton() const { return _continuebutton.get(); }
    engine::ui::RectTransform* contentHolder() const { return _contentHolder.get(); }
    ScreenSharedInventoryEntryGridUI* gridDisplay() const { return _gridDisplay.get(); }

    static void Reflect(engine::Reflector<ScreenReward>& r);

protected:
    void Awake() override;
    engine::Task<void> Load() override;
    void ActivatePost() override;

private:
    engine::Task<void> DisplaySequence();
    void GridFinishedAnimatingHandler();

    // Moved to anchored position (0, 0) when there is no portrait to show.
    engine::Ref<engine::ui::RectTransform> _contentHolder;
    engine::Ref<engine::ui::Text> _titleText;
    engine::Ref<engine::ui::Image> _npcImage;
    engine::Ref<ButtonGenericImageAndText> _continuebutton;
    engine::Ref<ScreenElementTransition> _npcTransition;
    // May be left unassigned; Awake then looks for a grid among the children.
    engine::Ref<ScreenSharedInventoryEntryGridUI> _gridDisplay;
    // Null until SetUp has received data of the matching type, so readers check it first.
    std::shared_ptr<ScreenRewardInitialiseData> _initialiseData;
    // Kept so that a repeated finished event can kill the tween still running.
    engine::Tween _buttonTween;
    engine::Tween _titleTween;
    bool _isContinuing = false;
};

}  // namespace varnholt
