// Everything the battle paid, one cell per given entry in the order given, in a scroll view
// sized to its cells. The authored cell is the template of the others and goes once they are
// made (or at once, when nothing was given).
#pragma once

#include <vector>

#include "engine/assets/asset_reference.h"
#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/ui/fwd.h"
#include "game/app/InstanceHandle.h"

namespace varnholt {

class InventoryEntryData;
class ScreenBattleResultsUIRewardCell;
class ScreenUISlideOffScreenTransition;

class ScreenBattleResultsUIRewardList : public engine::Component {
public:
    void SetRewards(const std::vector<InventoryEntryData>& rewardInventoryEntryDatas);
    void TransitionIn();

    const std::vector<InstanceHandle<ScreenBattleResultsUIRewardCell>>& cells() const {
        return _cells;
    }
    engine::ui::ScrollRect* scrollRect() const { return _scrollRect.get(); }

    static void Reflect(engine::Reflector<ScreenBattleResultsUIRewardList>& r);

protected:
    void Awake() override;

private:
    engine::Ref<engine::ui::Text> _title;
    engine::Ref<engine::ui::ScrollRect> _scrollRect;
    engine::Ref<ScreenBattleResultsUIRewardCell> _cellInstance;
    engine::AssetReference _cellTemplate;
    engine::Ref<engine::ui::VerticalLayoutGroup> _contentLayoutGroup;
    engine::Ref<ScreenUISlideOffScreenTransition> _transition;
    std::vector<InstanceHandle<ScreenBattleResultsUIRewardCell>> _cells;
};

}  // namespace varnholt
