// A scrolling list of battles, each with a toggle; the selection starts as a copy of the saved
// ids. The cells are copies of the cell template, one per battle, made below the scroll
// content; the authored template cell only shows the layout and goes once they exist.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset_reference.h"
#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/controls.h"
#include "game/app/InstanceHandle.h"
#include "game/screens/debug/ScreenDebugUIBattleListCell.h"

namespace varnholt {

class BattleInfo;

class ScreenDebugUIBattleList : public engine::Component {
public:
    // After every change of the selection, with the selection itself: a listener may add to it
    // before the cells show it.
    engine::Event<std::vector<std::string>&> selectedIdsChangedEvent;

    const std::vector<std::string>& selectedIds() const { return _selectedIds; }
    std::vector<ScreenDebugUIBattleListCell*> cells() const;

    void SetUp(const std::vector<const BattleInfo*>& battleInfos,
               const std::vector<std::string>& selectedIds);

    static void Reflect(engine::Reflector<ScreenDebugUIBattleList>& r);

private:
    void SizeContent(size_t count, float cellHeight);
    void CellToggleChangedHandler(ScreenDebugUIBattleListCell* cell, bool isOn);
    void RefreshCells();

    engine::Ref<engine::ui::ScrollRect> _scrollRect;
    engine::Ref<ScreenDebugUIBattleListCell> _cellInstance;
    engine::AssetReference _cellTemplate;
    engine::Ref<engine::ui::VerticalLayoutGroup> _contentLayoutGroup;
    std::vector<InstanceHandle<ScreenDebugUIBattleListCell>> _cells;
    std::vector<std::string> _selectedIds;
};

}  // namespace varnholt
