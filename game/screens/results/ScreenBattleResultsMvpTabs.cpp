/*
 * Fills the label of either MVP tab: each tab's Awake passes its own text key to ShowText, which
 * finds the label among the children and looks the key up.
 */
#include "game/screens/results/ScreenBattleResultsMvpTabs.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/defs/TextDefs.h"

namespace varnholt {

void ScreenBattleResultsMvpTab::ShowText(const char* subId) {
    _text = gameObject()->GetComponentInChildren<engine::ui::Text>(true);
    if (!_text) return;
    // If the key has no text, the label keeps what it already shows.
    if (auto value =
            TextDefs::GetText(eTextType::General, eTextGeneral::ScreenBattleResults, subId))
        _text->SetText(*value);
}

void ScreenBattleResultsUIUserCellMvpTab::Reflect(
    engine::Reflector<ScreenBattleResultsUIUserCellMvpTab>& r) {
    r.Name("ScreenBattleResultsUIUserCellMvpTab");
}

void ScreenBattleResultsUIRewardCellMvpTab::Reflect(
    engine::Reflector<ScreenBattleResultsUIRewardCellMvpTab>& r) {
    r.Name("ScreenBattleResultsUIRewardCellMvpTab");
}

}  // namespace varnholt
