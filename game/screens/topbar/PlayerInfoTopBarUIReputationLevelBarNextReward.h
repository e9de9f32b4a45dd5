// The reward of the level after the one shown, as a small icon beside the reputation bar.
#pragma once

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/ui/fwd.h"

namespace varnholt {

class ReputationLevelInfo;

class PlayerInfoTopBarUIReputationLevelBarNextReward : public engine::Component {
public:
    engine::ui::Image* icon() const { return _icon.get(); }
    // Nothing (past the top level) hides it. The icon keeps the authored box: the large
    // reward icons are drawn far bigger than the bar.
    void SetUp(const ReputationLevelInfo* levelInfo);

    static void Reflect(engine::Reflector<PlayerInfoTopBarUIReputationLevelBarNextReward>& r);

protected:
    void Awake() override;

private:
    engine::Ref<engine::ui::Text> _title;
    engine::Ref<engine::ui::Image> _icon;
};

}  // namespace varnholt
