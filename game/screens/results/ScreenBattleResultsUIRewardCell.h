// One gain of the battle in the reward list: its icon, title and amount, and the MVP tab on
// the doubled gold.
#pragma once

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/ui/fwd.h"
#include "engine/ui/sprite.h"

namespace varnholt {

class InventoryEntryData;
class ScreenBattleResultsUIRewardCellMvpTab;

class ScreenBattleResultsUIRewardCell : public engine::Component {
public:
    void SetInventoryEntry(const InventoryEntryData& data);

    engine::ui::RectTransform* rectTransform() const { return _rectTransform.get(); }
    engine::ui::Image* icon() const { return _icon.get(); }
    engine::ui::Text* title() const { return _title.get(); }
    engine::ui::Text* count() const { return _count.get(); }
    ScreenBattleResultsUIRewardCellMvpTab* mvpTab() const { return _mvpTab.get(); }

    static void Reflect(engine::Reflector<ScreenBattleResultsUIRewardCell>& r);

protected:
    void Awake() override;

private:
    engine::Ref<engine::ui::Image> _icon;
    engine::Ref<engine::ui::Text> _title;
    engine::Ref<engine::ui::Text> _count;
    engine::Ref<engine::ui::RectTransform> _rectTransform;
    engine::Ref<ScreenBattleResultsUIRewardCellMvpTab> _mvpTab;
};

}  // namespace varnholt
