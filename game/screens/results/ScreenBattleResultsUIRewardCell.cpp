/*
 * Fills one reward cell from a given entry: the entry's info supplies title and icon, the entry
 * itself the amount and the source. ScreenBattleResultsUIRewardList calls SetInventoryEntry on
 * each cell right after creating it.
 */
#include "game/screens/results/ScreenBattleResultsUIRewardCell.h"

#include "engine/assets/catalogue.h"
#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/ui/catalogue_sprites.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/defs/IInventoryEntryInfo.h"
#include "game/screens/results/ScreenBattleResultsMvpTabs.h"

namespace varnholt {

void ScreenBattleResultsUIRewardCell::Awake() {
    // The list measures its row height through this on the authored cell, and makes no cells while
    // it is null.
    _rectTransform = GetComponent<engine::ui::RectTransform>();
}

void ScreenBattleResultsUIRewardCell::SetInventoryEntry(const InventoryEntryData& data) {
    const IInventoryEntryInfo& info = data.info();
    // A missing title or amount is written as an empty string, so the template's own text does not
    // remain.
    if (_title) _title->SetText(info.GetTitleText().value_or(""));
    if (_count) _count->SetText(data.GetValueText().value_or(""));
    if (_icon)
        if (engine::AssetCatalogue* catalogue = engine::AssetCatalogue::current())
            _icon->SetSprite(
                engine::ui::ResolveSprite(*catalogue, info.GetIconAssetName(true, eSize::Large)));
    // GiveRewards uses this source for the doubled gold alone, so the tab is switched off for
    // ordinary gold and completion entries.
    if (_mvpTab)
        _mvpTab->gameObject()->SetActive(data.source() ==
                                         eInventoryEntrySource::ScreenBattleVictoryMvp);
}

void ScreenBattleResultsUIRewardCell::Reflect(
    engine::Reflector<ScreenBattleResultsUIRewardCell>& r) {
    r.Name("ScreenBattleResultsUIRewardCell")
        .Field("icon", &ScreenBattleResultsUIRewardCell::_icon)
        .Field("title", &ScreenBattleResultsUIRewardCell::_title)
        .Field("count", &ScreenBattleResultsUIRewardCell::_count)
        .Field("mvpTab", &ScreenBattleResultsUIRewardCell::_mvpTab);
}

}  // namespace varnholt
