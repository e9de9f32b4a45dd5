// The hub's battle button: its own label and a second line advertising the reputation
// experience the next battle pays. Hidden altogether when that battle pays none.
#pragma once

#include "game/ui/ButtonGenericImageAndText.h"

namespace varnholt {

class RewardInfo;

class ScreenHubUIBattleButton : public ButtonGenericImageAndText {
public:
    engine::ui::Text* title() const { return _title.get(); }
    void SetNextReward(const RewardInfo* rewardInfo);

    static void Reflect(engine::Reflector<ScreenHubUIBattleButton>& r);

private:
    engine::Ref<engine::ui::Text> _title;
};

}  // namespace varnholt
