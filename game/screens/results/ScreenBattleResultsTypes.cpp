/*
 * Hands the types behind the battle results screen to the engine's type registry in a single call.
 */
#include "game/screens/results/ScreenBattleResultsTypes.h"

#include "engine/assets/reflection.h"
#include "game/screens/results/ScreenBattleResults.h"
#include "game/screens/results/ScreenBattleResultsMvpTabs.h"
#include "game/screens/results/ScreenBattleResultsUIRewardCell.h"
#include "game/screens/results/ScreenBattleResultsUIRewardList.h"
#include "game/screens/results/ScreenBattleResultsUIUserCell.h"
#include "game/screens/results/ScreenBattleResultsUIUserList.h"
#include "game/screens/results/UIPopTimelineClip.h"
#include "game/ui/UnitUIRenderer.h"

namespace varnholt {

// The shared base ScreenBattleResultsMvpTab is not listed, as it has no Reflect of its own; its
// two derived tabs are registered instead. A new component for this screen needs its own line here
// as well as a Reflect.
void RegisterScreenBattleResultsTypes() {
    engine::RegisterType<ScreenBattleResults>();
    engine::RegisterType<ScreenBattleResultsUIUserList>();
    engine::RegisterType<ScreenBattleResultsUIUserCell>();
    engine::RegisterType<ScreenBattleResultsUIUserCellMvpTab>();
    engine::RegisterType<ScreenBattleResultsUIRewardList>();
    engine::RegisterType<ScreenBattleResultsUIRewardCell>();
    engine::RegisterType<ScreenBattleResultsUIRewardCellMvpTab>();
    engine::RegisterType<UIPopTimelineClip>();
}

}  // namespace varnholt
