/*
 * Builds one toggle cell per battle and keeps the list of selected ids, which is the state the
 * cells merely display. A toggle press travels from the cell to CellToggleChangedHandler, which
 * updates the ids, lets listeners alter them, and then writes the result back to every cell. SetUp
 * has to run first, as it creates the cells.
 */
#include "game/screens/debug/ScreenDebugUIBattleList.h"

#include <algorithm>

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "game/world/BattleInfo.h"

namespace varnholt {

void ScreenDebugUIBattleList::SetUp(const std::vector<const BattleInfo*>& battleInfos,
                                    const std::vector<std::string>& selectedIds) {
    _selectedIds = selectedIds;
    // Read now because the authored cell is destroyed at the end of SetUp; without one the cells
    // count as having no height.
    const float cellHeight = _cellInstance ? _cellInstance->height() : 0;
    SizeContent(battleInfos.size(), cellHeight);
    engine::Transform* parent =
        _contentLayoutGroup ? &_contentLayoutGroup->transform() : &transform();
    _cells.clear();
    for (const BattleInfo* info : battleInfos) {
        InstanceHandle<ScreenDebugUIBattleListCell> cell(
            AssetLoader::InstantiateObject<ScreenDebugUIBattleListCell>(_cellTemplate, parent));
        // A failed copy ends the loop: the cells made so far stay, and the later battles get none.
        if (!cell) break;
        const bool isSelected =
            std::find(_selectedIds.begin(), _selectedIds.end(), info->id()) != _selectedIds.end();
        // Done before subscribing, and it sets the toggle silently, so filling the list never
        // looks like a press.
        cell->SetUp(info->id(), isSelected);
        cell->toggleChangedEvent.Subscribe(this, [this](ScreenDebugUIBattleListCell* c, bool isOn) {
            CellToggleChangedHandler(c, isOn);
        });
        _cells.push_back(std::move(cell));
    }
    if (ScreenDebugUIBattleListCell* authored = _cellInstance.get()) {
        authored->gameObject()->SetActive(false);  // out of the layout at once
        authored->gameObject()->world().Destroy(authored->gameObject());
    }
    _cellInstance = nullptr;
}

// Sets the height by hand and keeps the width. Three cells of height 40 with spacing 10 and
// paddings of 5 and 5 give 10 * 2 + 40 * 3 + 10 = 150.
void ScreenDebugUIBattleList::SizeContent(size_t count, float cellHeight) {
    engine::ui::VerticalLayoutGroup* layout = _contentLayoutGroup.get();
    auto* content = layout ? layout->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!content) return;
    const float n = static_cast<float>(count);
    // An empty list has n - 1 = -1 gaps; max holds that at 0, leaving just the paddings.
    const float height = layout->spacing * std::max(0.f, n - 1) + cellHeight * n +
                         layout->paddingTop + layout->paddingBottom;
    content->SetSizeDelta({content->sizeDelta().x, height});
}

// The pointers are borrowed from the handles in _cells, and the next SetUp replaces those. Handles
// that have become empty are passed over.
std::vector<ScreenDebugUIBattleListCell*> ScreenDebugUIBattleList::cells() const {
    std::vector<ScreenDebugUIBattleListCell*> out;
    for (const auto& cell : _cells)
        if (cell) out.push_back(cell.get());
    return out;
}

void ScreenDebugUIBattleList::CellToggleChangedHandler(ScreenDebugUIBattleListCell* cell,
                                                       bool isOn) {
    auto found = std::find(_selectedIds.begin(), _selectedIds.end(), cell->battleId());
    const bool isSelected = found != _selectedIds.end();
    if (isOn && !isSelected)
        _selectedIds.push_back(cell->battleId());
    else if (!isOn && isSelected)
        _selectedIds.erase(found);
    else {
        // The toggle already agrees with the selection, so nothing changed and no event is raised.
        RefreshCells();
        return;
    }
    // Listeners get the vector itself and may grow it, so found must not be used after this. The
    // refresh has to follow, or ids they add would not show; it sets toggles silently and so
    // cannot re-enter this handler.
    selectedIdsChangedEvent.Invoke(_selectedIds);
    RefreshCells();
}

void ScreenDebugUIBattleList::RefreshCells() {
    for (ScreenDebugUIBattleListCell* cell : cells())
        cell->SetToggle(std::find(_selectedIds.begin(), _selectedIds.end(), cell->battleId()) !=
                        _selectedIds.end());
}

void ScreenDebugUIBattleList::Reflect(engine::Reflector<ScreenDebugUIBattleList>& r) {
    r.Name("ScreenDebugUIBattleList")
        .Field("scrollRect", &ScreenDebugUIBattleList::_scrollRect)
        .Field("cellInstance", &ScreenDebugUIBattleList::_cellInstance)
        .Field("cellTemplate", &ScreenDebugUIBattleList::_cellTemplate)
        .Field("contentLayoutGroup", &ScreenDebugUIBattleList::_contentLayoutGroup);
}

}  // namespace varnholt
