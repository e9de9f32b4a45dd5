/*
 * Puts the registration of the shipyard screen and its component types with the engine behind one
 * function, so the caller needs none of their headers.
 */
#include "game/screens/shipyard/ShipyardTypes.h"

#include "engine/assets/reflection.h"
#include "game/screens/shipyard/ScreenShipyard.h"
#include "game/screens/shipyard/ScreenShipyardLevel.h"
#include "game/screens/shipyard/ScreenShipyardLockedRequirement.h"
#include "game/screens/shipyard/ScreenShipyardShowcase.h"
#include "game/screens/shipyard/ScreenShipyardSpecialPanel.h"
#include "game/screens/shipyard/ScreenShipyardStatCell.h"
#include "game/screens/shipyard/ScreenShipyardStatsPanel.h"
#include "game/screens/shipyard/ScreenShipyardSwitchPanel.h"

namespace varnholt {

// A component added to this screen needs its own line here, next to its include, to be registered
// with the others.
void RegisterShipyardTypes() {
    engine::RegisterType<ScreenShipyard>();
    engine::RegisterType<ScreenShipyardLevel>();
    engine::RegisterType<ScreenShipyardLockedRequirement>();
    engine::RegisterType<ScreenShipyardShowcase>();
    engine::RegisterType<ScreenShipyardSpecialPanel>();
    engine::RegisterType<ScreenShipyardStatCell>();
    engine::RegisterType<ScreenShipyardStatsPanel>();
    engine::RegisterType<ScreenShipyardSwitchPanel>();
}

}  // namespace varnholt
