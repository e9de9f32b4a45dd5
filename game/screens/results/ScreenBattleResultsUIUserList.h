// The ranking of the room: a fixed, authored row of user cells, as many as the largest room,
// filled highest score first; unfilled cells stay off screen.
#pragma once

#include <memory>
#include <vector>

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/ui/fwd.h"

namespace varnholt {

class BattlePlunderUserScoreData;
class ScreenBattleResultsUIUserCell;
class ScreenUISlideOffScreenTransition;

class ScreenBattleResultsUIUserList : public engine::Component {
public:
    static constexpr float _kUserCellDelay = 0.2f;

    void SetUserCells(
        const std::vector<std::unique_ptr<BattlePlunderUserScoreData>>& orderedUserScoreDatas);
    engine::Task<void> TransitionIn();

    const std::vector<engine::Ref<ScreenBattleResultsUIUserCell>>& userCells() const {
        return _userCells;
    }

    static void Reflect(engine::Reflector<ScreenBattleResultsUIUserList>& r);

private:
    engine::Ref<engine::ui::Text> _collectedTitle;
    engine::Ref<ScreenUISlideOffScreenTransition> _collectedTitleTransition;
    std::vector<engine::Ref<ScreenBattleResultsUIUserCell>> _userCells;
};

}  // namespace varnholt
