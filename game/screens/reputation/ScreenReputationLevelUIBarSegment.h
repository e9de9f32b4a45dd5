// One reputation level on the reputation strip: its number, its stretch of the experience bar
// and its reward. Claim presses go out as `rewardClaimEvent` with the level.
#pragma once

#include "engine/assets/fwd.h"
#include "engine/assets/transform_ref.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/fwd.h"
#include "engine/ui/sprite.h"

namespace varnholt {

class FillBarUI;
class OnboardingStepButtonInfo;
class ReputationLevelInfo;
class ScreenReputationLevelUIBarSegmentReward;

class ScreenReputationLevelUIBarSegment : public engine::Component {
public:
    engine::Event<int> rewardClaimEvent;

    const ReputationLevelInfo* levelInfo() const { return _levelInfo; }
    engine::Transform* iconSpewOriginTransform() const { return _iconSpewOriginTransform.get(); }
    engine::ui::RectTransform* rectTransform() const { return _rectTransform.get(); }
    ScreenReputationLevelUIBarSegmentReward* reward() const { return _reward.get(); }
    FillBarUI* fillBar() const { return _fillBar.get(); }
    engine::ui::Image* barFillImage() const { return _barFillImage.get(); }
    engine::ui::Text* levelText() const { return _levelText.get(); }

    // With a step, the claim of a reached level is forced while the step is active.
    void SetUp(int level, const OnboardingStepButtonInfo* onboardingStepButtonInfo = nullptr);
    void Refresh();
    void AddOnboardingForceButtonClick(const OnboardingStepButtonInfo* onboardingStepButtonInfo);

    static void Reflect(engine::Reflector<ScreenReputationLevelUIBarSegment>& r);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    const ReputationLevelInfo* _levelInfo = nullptr;
    int _level = 0;
    engine::Ref<engine::ui::Text> _levelText;
    engine::Ref<FillBarUI> _fillBar;
    engine::Ref<engine::ui::Image> _barFillImage;
    engine::ui::SpriteRef _barFillCompleteSprite;
    engine::Ref<ScreenReputationLevelUIBarSegmentReward> _reward;
    engine::TransformRef _iconSpewOriginTransform;
    engine::Ref<engine::ui::RectTransform> _rectTransform;
    engine::ScopedSubscription<> _claimPressed;
};

}  // namespace varnholt
