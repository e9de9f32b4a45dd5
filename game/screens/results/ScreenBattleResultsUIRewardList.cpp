/*
 * Builds one cell per reward and sizes the scroll content to hold them all. SetRewards takes the
 * row height from the authored cell, creates the new cells from _cellTemplate and then destroys
 * the authored one, so it can fill the list only once. TransitionIn is separate:
 * ScreenBattleResults calls it later, when the filled list is due to appear.
 */
#include "game/screens/results/ScreenBattleResultsUIRewardList.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/defs/IInventoryEntryInfo.h"
#include "game/defs/TextDefs.h"
#include "game/screens/ScreenElementTransition.h"
#include "game/screens/results/ScreenBattleResultsUIRewardCell.h"

namespace varnholt {

void ScreenBattleResultsUIRewardList::Awake() {
    if (_title)
        if (auto text = TextDefs::GetText(eTextType::General, eTextGeneral::ScreenBattleResults,
                                          "RewardListTitle"))
            _title->SetText(*text);
}

void ScreenBattleResultsUIRewardList::SetRewards(
    const std::vector<InventoryEntryData>& rewardInventoryEntryDatas) {
    ScreenBattleResultsUIRewardCell* model = _cellInstance.get();
    if (!model) return;
    engine::ui::RectTransform* content = _scrollRect ? _scrollRect->content() : nullptr;
    // Without scroll content or a cell to measure, no cells are made, but the authored cell is
    // still removed below.
    if (!rewardInventoryEntryDatas.empty() && content && model->rectTransform()) {
        const float n = static_cast<float>(rewardInventoryEntryDatas.size());
        const float cellHeight = model->rectTransform()->rect().height;
        float spacing = 0, padding = 0;
        // Without a layout group, spacing and padding stay 0 and the height is just that of the
        // cells.
        if (const engine::ui::VerticalLayoutGroup* layout = _contentLayoutGroup.get()) {
            spacing = layout->spacing;
            padding = layout->paddingTop + layout->paddingBottom;
        }
        // Three cells of height 100 with spacing 10 and a total padding of 20 give 2 x 10 + 300 +
        // 20 = 340. The list is not empty here, so n - 1 cannot go negative. The width is left as
        // it was.
        content->SetSizeDelta(
            {content->sizeDelta().x, spacing * (n - 1) + cellHeight * n + padding});
        for (const InventoryEntryData& data : rewardInventoryEntryDatas) {
            InstanceHandle<ScreenBattleResultsUIRewardCell> cell(
                AssetLoader::InstantiateObject<ScreenBattleResultsUIRewardCell>(
                    _cellTemplate, &content->transform()));
            // A failed instantiation ends the loop; the cells made so far stay.
            if (!cell) break;
            cell->SetInventoryEntry(data);
            _cells.push_back(std::move(cell));
        }
    }
    engine::Destroy(model->gameObject());
    // Cleared so that a further call returns at the check on top instead of measuring a destroyed
    // cell.
    _cellInstance = nullptr;
}

void ScreenBattleResultsUIRewardList::TransitionIn() {
    if (_transition) _transition->TransitionIn();
}

void ScreenBattleResultsUIRewardList::Reflect(
    engine::Reflector<ScreenBattleResultsUIRewardList>& r) {
    r.Name("ScreenBattleResultsUIRewardList")
        .Field("title", &ScreenBattleResultsUIRewardList::_title)
        .Field("scrollRect", &ScreenBattleResultsUIRewardList::_scrollRect)
        .Field("cellInstance", &ScreenBattleResultsUIRewardList::_cellInstance)
        .Field("cellTemplate", &ScreenBattleResultsUIRewardList::_cellTemplate)
        .Field("contentLayoutGroup", &ScreenBattleResultsUIRewardList::_contentLayoutGroup)
        .Field("transition", &ScreenBattleResultsUIRewardList::_transition);
}

}  // namespace varnholt
