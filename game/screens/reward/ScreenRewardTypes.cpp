/*
 * Registers the reward screen, its entry grid and the single entry view with the engine, so that
 * all three are known by their reflected descriptions.
 */
#include "game/screens/reward/ScreenRewardTypes.h"

#include "engine/assets/reflection.h"
#include "game/screens/reward/ScreenReward.h"
#include "game/screens/reward/ScreenSharedInventoryEntryGridUI.h"
#include "game/screens/reward/ScreenSharedInventoryEntryUI.h"

namespace varnholt {

void RegisterScreenRewardTypes() {
    engine::RegisterType<ScreenReward>();
    engine::RegisterType<ScreenSharedInventoryEntryGridUI>();
    engine::RegisterType<ScreenSharedInventoryEntryUI>();
}

}  // namespace varnholt
