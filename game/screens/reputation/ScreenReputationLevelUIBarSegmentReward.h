// A reputation level's reward under its segment: icon, description and a claim button that
// hops while the reward waits; a tick once it is claimed.
#pragma once

#include <string>

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/fwd.h"
#include "game/defs/InventoryEnums.h"

namespace varnholt {

class ButtonGenericImageAndText;
class RewardInfo;

class ScreenReputationLevelUIBarSegmentReward : public engine::Component {
public:
    static constexpr int _kDescriptionTitleSize = 30;
    static constexpr float _kButtonJumpHight = 70;

    engine::Event<> claimButtonPressedEvent;

    ButtonGenericImageAndText* claimButton() const { return _claimButton.get(); }
    engine::ui::Image* tickImage() const { return _tickImage.get(); }
    engine::ui::Image* iconImage() const { return _iconImage.get(); }
    engine::ui::Text* descriptionText() const { return _descriptionText.get(); }

    void SetUp(const RewardInfo& rewardInfo, const std::string& iconAssetName,
               eReputationRewardClaimState claimType);

    static void Reflect(engine::Reflector<ScreenReputationLevelUIBarSegmentReward>& r);

protected:
    void Awake() override;

private:
    engine::Ref<ButtonGenericImageAndText> _claimButton;
    engine::Ref<engine::ui::Image> _tickImage;
    engine::Ref<engine::ui::Image> _iconImage;
    engine::Ref<engine::ui::Text> _descriptionText;
};

}  // namespace varnholt
