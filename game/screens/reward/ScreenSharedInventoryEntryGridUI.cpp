/*
 * Builds a centred grid of entry views and reveals them in turn. Both CreateEntries overloads
 * replace the old entries, add one view per item through AddEntry and then lay them out, so
 * positions are settled before AnimateDisplay starts the reveal. The shared list of handles sets
 * both the place and the order of appearance.
 */
#include "game/screens/reward/ScreenSharedInventoryEntryGridUI.h"

#include <algorithm>

#include "engine/assets/reflection.h"
#include "engine/ui/rect_transform.h"
#include "game/app/App.h"
#include "game/platform/audio/AudioController.h"
#include "game/screens/reward/ScreenSharedInventoryEntryUI.h"

namespace varnholt {

ScreenSharedInventoryEntryUI* ScreenSharedInventoryEntryGridUI::AddEntry(bool isHidden) {
    InstanceHandle<ScreenSharedInventoryEntryUI> entry(
        AssetLoader::InstantiateObject<ScreenSharedInventoryEntryUI>(kEntryTemplateKey,
                                                                     _gridContainer.get()));
    // Taken before the handle is moved into the list, because the moved-from handle shouldn't be
    // read afterwards.
    ScreenSharedInventoryEntryUI* view = entry.get();
    // A failed instantiation adds nothing to the list, so the entries that follow close up without
    // a gap.
    if (!view) return nullptr;
    if (isHidden) view->Hide();
    _entries.push_back(std::move(entry));
    return view;
}

void ScreenSharedInventoryEntryGridUI::CreateEntries(
    const std::vector<InventoryEntryData>& rewardEntryDatas, bool isHidden) {
    RemoveEntries();
    for (const InventoryEntryData& data : rewardEntryDatas)
        if (ScreenSharedInventoryEntryUI* view = AddEntry(isHidden)) view->SetUp(data);
    LayOut();
}

void ScreenSharedInventoryEntryGridUI::CreateEntries(const InventoryEntryInfoList& rewardEntryInfos,
                                                     bool isHidden) {
    RemoveEntries();
    // Null infos are skipped and take up no cell.
    for (const auto& info : rewardEntryInfos)
        if (info)
            if (ScreenSharedInventoryEntryUI* view = AddEntry(isHidden)) view->SetUp(*info);
    LayOut();
}

void ScreenSharedInventoryEntryGridUI::LayOut() {
    auto* container =
        _gridContainer ? _gridContainer.object->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!container || _entries.empty() || !_entries.front()) return;
    auto* first = _entries.front()->GetComponent<engine::ui::RectTransform>();
    if (!first) return;
    // The first entry's size stands for all of them, so the views are expected to be equally
    // large.
    const engine::Vector2 cell = first->sizeDelta();
    const float width = container->rect().width;
    const int count = static_cast<int>(_entries.size());
    // n cells need n * cell + (n - 1) * spacing, hence the spacing added to the width. A width of
    // 700 with cells of 200 and spacing of 30 gives 730 / 230, so 3 columns. The clamp keeps one
    // column in a container that is too narrow, and its upper bound is at least 1 because an empty
    // list has returned above.
    const int columns =
        std::clamp(static_cast<int>((width + _spacing.x) / (cell.x + _spacing.x)), 1, count);
    // Rounds up: 5 entries in 3 columns give 7 / 3, so 2 rows.
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        auto* rect = _entries[i] ? _entries[i]->GetComponent<engine::ui::RectTransform>() : nullptr;
        if (!rect) continue;
        const int row = i / columns, column = i % columns;
        // The last row may be shorter and is centred by its own count: 2 entries with a step of
        // 230 land at -115 and 115.
        const int inRow = std::min(columns, count - row * columns);
        rect->SetAnchoredPosition(
            {(static_cast<float>(column) - (inRow - 1) * 0.5f) * (cell.x + _spacing.x),
             ((rows - 1) * 0.5f - static_cast<float>(row)) * (cell.y + _spacing.y)});
    }
}

void ScreenSharedInventoryEntryGridUI::RemoveEntries() { _entries.clear(); }

void ScreenSharedInventoryEntryGridUI::AnimateDisplay() { StartRoutine(DisplayOneByOne()); }

engine::Task<void> ScreenSharedInventoryEntryGridUI::DisplayOneByOne() {
    if (AudioController* audio = App::audioController()) audio->PlaySFX(eAudioSfxName::RewardSfx);
    for (size_t i = 0; i < _entries.size(); ++i) {
        // No wait before the first entry: four entries appear at 0, 0.15, 0.3 and 0.45 s.
        if (i > 0) co_await engine::Seconds(kEntryDelay);
        if (ScreenSharedInventoryEntryUI* view = _entries[i].get()) view->Display();
    }
    // Raised once the last entry has begun to scale in, not when it has finished. An empty grid
    // raises it at once, so listeners still get their signal.
    finishedAnimatingEvent.Invoke();
}

void ScreenSharedInventoryEntryGridUI::Reflect(
    engine::Reflector<ScreenSharedInventoryEntryGridUI>& r) {
    r.Name("ScreenSharedInventoryEntryGridUI")
        .Field("gridContainer", &ScreenSharedInventoryEntryGridUI::_gridContainer)
        .Field("spacing", &ScreenSharedInventoryEntryGridUI::_spacing);
}

}  // namespace varnholt
