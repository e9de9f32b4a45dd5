#include "game/world/hud/HudTypes.h"

#include "engine/assets/reflection.h"
#include "game/world/hud/ScreenWorldPlunderUIUserPanel.h"
#include "game/world/hud/ScreenWorldUICountdownTimer.h"
#include "game/world/hud/ScreenWorldUIInput.h"
#include "game/world/hud/ScreenWorldUIRespawning.h"
#include "game/world/hud/WorldUnitUIUser.h"

namespace varnholt {

void RegisterHudTypes() {
    engine::RegisterType<ScreenWorldUIInput>();
    engine::RegisterType<ScreenWorldUIRespawning>();
    engine::RegisterType<ScreenWorldPlunderUIUserPanel>();
    engine::RegisterType<ScreenWorldUICountdownTimer>();
    engine::RegisterType<WorldUnitUIUser>();
}

}  // namespace varnholt
