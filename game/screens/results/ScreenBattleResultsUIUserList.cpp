/*
 * Fills a row of user cells from score data and slides the filled ones in one after another.
 * SetUserCells writes the title text and pairs scores with cells by index, taking the order from
 * the caller and sorting nothing itself. TransitionIn skips cells that report no user, so
 * SetUserCells has to run first.
 */
#include "game/screens/results/ScreenBattleResultsUIUserList.h"

#include "engine/assets/reflection.h"
#include "engine/ui/text.h"
#include "game/defs/TextDefs.h"
#include "game/screens/ScreenElementTransition.h"
#include "game/screens/results/ScreenBattleResultsUIUserCell.h"
#include "game/world/BattlePlunderData.h"

namespace varnholt {

void ScreenBattleResultsUIUserList::SetUserCells(
    const std::vector<std::unique_ptr<BattlePlunderUserScoreData>>& orderedUserScoreDatas) {
    if (_collectedTitle)
        if (auto text = TextDefs::GetText(eTextType::General, eTextGeneral::ScreenBattleResults,
                                          "UserListCollectedTitle"))
            _collectedTitle->SetText(*text);
    const bool severalUsers = orderedUserScoreDatas.size() > 1;
    // Stops at the shorter of the two lists: surplus users are dropped and surplus cells stay
    // untouched. The last argument is true just for the first entry, and not when it is alone.
    for (size_t i = 0; i < orderedUserScoreDatas.size() && i < _userCells.size(); ++i)
        if (ScreenBattleResultsUIUserCell* cell = _userCells[i].get())
            cell->SetUser(orderedUserScoreDatas[i]->userInfo(), orderedUserScoreDatas[i]->score(),
                          i == 0 && severalUsers);
}

engine::Task<void> ScreenBattleResultsUIUserList::TransitionIn() {
    for (const auto& cell : _userCells) {
        if (!cell || !cell->isUserSet()) continue;
        if (ScreenUISlideOffScreenTransition* transition = cell->transition())
            transition->TransitionIn();
        // The wait also follows the last filled cell, so with three users the title starts at 0.6
        // s.
        co_await engine::Seconds(_kUserCellDelay);
    }
    if (_collectedTitleTransition) _collectedTitleTransition->TransitionIn();
}

void ScreenBattleResultsUIUserList::Reflect(engine::Reflector<ScreenBattleResultsUIUserList>& r) {
    r.Name("ScreenBattleResultsUIUserList")
        .Field("collectedTitle", &ScreenBattleResultsUIUserList::_collectedTitle)
        .Field("collectedTitleTransition",
               &ScreenBattleResultsUIUserList::_collectedTitleTransition)
        .Field("userCells", &ScreenBattleResultsUIUserList::_userCells);
}

}  // namespace varnholt
