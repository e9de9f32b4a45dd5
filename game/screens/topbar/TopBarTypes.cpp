/*
 * Makes the top bar's components known to the engine's reflection and hooks the bar's inventory
 * handlers into the inventory's set-up. A repeated call registers the types again but leaves the
 * hook alone.
 */
#include "game/screens/topbar/TopBarTypes.h"

#include "engine/assets/reflection.h"
#include "game/defs/InventoryDefs.h"
#include "game/screens/topbar/PlayerInfoTopBarUI.h"
#include "game/screens/topbar/PlayerInfoTopBarUIGoldCurrency.h"
#include "game/screens/topbar/PlayerInfoTopBarUIMainButton.h"
#include "game/screens/topbar/PlayerInfoTopBarUIReputationLevelBar.h"
#include "game/screens/topbar/PlayerInfoTopBarUIReputationLevelBarNextReward.h"

namespace varnholt {

void RegisterTopBarTypes() {
    engine::RegisterType<PlayerInfoTopBarUI>();
    engine::RegisterType<PlayerInfoTopBarUIMainButton>();
    engine::RegisterType<PlayerInfoTopBarUIGoldCurrency>();
    engine::RegisterType<PlayerInfoTopBarUIReputationLevelBar>();
    engine::RegisterType<PlayerInfoTopBarUIReputationLevelBarNextReward>();
    // Types are registered once per world; the step only once per process.
    static const bool kStepAdded = [] {
        // The initialiser of a function-local static runs on the first call alone, which keeps
        // later calls from adding the step again.
        InventoryDefs::AddSetUpStep(&PlayerInfoTopBarUI::SubscribeInventoryHandlers);
        return true;
    }();
    (void)kStepAdded;
}

}  // namespace varnholt
