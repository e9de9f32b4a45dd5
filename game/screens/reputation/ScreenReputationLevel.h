// The reputation ladder: one segment per level on a strip that scrolls sideways, opened at the
// player's level. Claiming a reward grants it and leads to where it is used.
#pragma once

#include <vector>

#include "engine/assets/fwd.h"
#include "engine/ui/fwd.h"
#include "game/app/InstanceHandle.h"
#include "game/defs/InfoAssets.h"
#include "game/screens/ScreenBase.h"

namespace varnholt {

class OnboardingStepButtonInfo;
class OnboardingStepInfo;
class PlayerInfoTopBarUI;
class ScreenReputationLevelUIBarSegment;

class ScreenReputationLevel : public ScreenBase {
public:
    static inline const std::string kSegmentAddress = "ScreenReputationLevelBarSegmentUI";
    static constexpr float kFadeDuration = 0.5f;

    eScreenType screenType() const override { return eScreenType::ReputationLevel; }

    engine::ui::ScrollRect* scrollRect() const { return _scrollRect.get(); }
    engine::ui::RectTransform* content() const { return _content.get(); }
    engine::ui::Text* titleText() const { return _titleText.get(); }
    PlayerInfoTopBarUI* playerInfoTopBar() const { return _playerInfoTopBar.get(); }
    size_t segmentCount() const { return _segments.size(); }
    ScreenReputationLevelUIBarSegment* GetSegment(int level) const;
    void ClaimReward(int level);
    void SegmentRewardClaimHandler(int level);

    static void Reflect(engine::Reflector<ScreenReputationLevel>& r);

protected:
    engine::Task<void> Load() override;
    engine::Task<void> Unload() override;

private:
    void CreateSegments();
    // The step of a level's claim (none past the authored ones).
    const OnboardingStepButtonInfo* GetOnboardingStep(int level) const;
    void LayOutContent();
    void QueueUnlockPopup();

    engine::Ref<engine::ui::Text> _titleText;
    engine::Ref<engine::ui::ScrollRect> _scrollRect;
    engine::Ref<engine::ui::RectTransform> _scrollRectTransform;
    engine::Ref<engine::ui::RectTransform> _content;
    // The strip's layout: gaps between segments and the margins at its two ends.
    float _contentSpacing = 0;
    float _contentPaddingLeft = 0;
    float _contentPaddingRight = 0;
    // At each level's index (level - 1).
    std::vector<InfoRef<OnboardingStepInfo>> _onboardingRewardsStepInfos;
    engine::Ref<PlayerInfoTopBarUI> _playerInfoTopBar;
    // At each level's index (level - 1).
    std::vector<InstanceHandle<ScreenReputationLevelUIBarSegment>> _segments;
};

}  // namespace varnholt
