/*
 * Passes the hub screen and its component types to engine::RegisterType in one call. The includes
 * supply the full class definitions.
 */
#include "game/screens/hub/HubTypes.h"

#include "engine/assets/reflection.h"
#include "game/screens/hub/ScreenHub.h"
#include "game/screens/hub/ScreenHubCustomDressable.h"
#include "game/screens/hub/ScreenHubCustomLandmass.h"
#include "game/screens/hub/ScreenHubSelectable.h"
#include "game/screens/hub/ScreenHubSelectableShipyard.h"
#include "game/screens/hub/ScreenHubUIBattleButton.h"
#include "game/screens/hub/ScreenHubUISelectable.h"
#include "game/screens/hub/ScreenHubUISelectableLock.h"

namespace varnholt {

void RegisterHubTypes() {
    engine::RegisterType<ScreenHub>();
    engine::RegisterType<ScreenHubCustomLandmass>();
    engine::RegisterType<ScreenHubCustomDressable>();
    engine::RegisterType<ScreenHubSelectable>();
    engine::RegisterType<ScreenHubSelectableShipyard>();
    // Has no include under its own name; the declaration comes in through one of the headers
    // above, so keep that in mind when trimming them.
    engine::RegisterType<ScreenHubSelectableTavern>();
    engine::RegisterType<ScreenHubUISelectable>();
    engine::RegisterType<ScreenHubUISelectableLock>();
    engine::RegisterType<ScreenHubUIBattleButton>();
}

}  // namespace varnholt
