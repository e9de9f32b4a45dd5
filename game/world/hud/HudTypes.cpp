/*
 * Registers the battle HUD's component classes with the engine in one call, which has to come
 * before a scene or ship template that names them is loaded. The function keeps no state of its
 * own; what a class exposes is set out in its static Reflect, such as the bare name of Billboard
 * or the name and two text fields of a scoreboard row.
 */
#include "game/world/hud/HudTypes.h"

#include "engine/assets/reflection.h"
#include "game/world/hud/Billboard.h"
#include "game/world/hud/ScreenWorldPlunderUIIntroBanner.h"
#include "game/world/hud/ScreenWorldPlunderUIUserCell.h"
#include "game/world/hud/ScreenWorldPlunderUIUserPanel.h"
#include "game/world/hud/ScreenWorldUICountdownTimer.h"
#include "game/world/hud/ScreenWorldUIInput.h"
#include "game/world/hud/ScreenWorldUIInputSpecialButton.h"
#include "game/world/hud/ScreenWorldUIOnboardingHoldDevice.h"
#include "game/world/hud/ScreenWorldUIRespawning.h"
#include "game/world/hud/ScreenWorldUIStarBarLayout.h"
#include "game/world/hud/ScreenWorldUnitPlayerCompassTargetTag.h"
#include "game/world/hud/WorldUnitPlayerCompass.h"
#include "game/world/hud/WorldUnitPlayerCompassPointer.h"
#include "game/world/hud/WorldUnitTypeHighlight.h"
#include "game/world/hud/WorldUnitUIHealthBar.h"
#include "game/world/hud/WorldUnitUIUser.h"

namespace varnholt {

// A HUD component that a scene or template names needs a line here and its header above.
void RegisterHudTypes() {
    engine::RegisterType<ScreenWorldUIInput>();
    engine::RegisterType<ScreenWorldUIInputSpecialButton>();
    engine::RegisterType<ScreenWorldUICountdownTimer>();
    engine::RegisterType<ScreenWorldUIRespawning>();
    engine::RegisterType<ScreenWorldUIStarBarLayout>();
    engine::RegisterType<ScreenWorldUIOnboardingHoldDevice>();
    engine::RegisterType<ScreenWorldPlunderUIIntroBanner>();
    engine::RegisterType<ScreenWorldPlunderUIUserPanel>();
    engine::RegisterType<ScreenWorldPlunderUIUserCell>();
    engine::RegisterType<ScreenWorldUnitPlayerCompassTargetTag>();
    engine::RegisterType<WorldUnitPlayerCompass>();
    engine::RegisterType<WorldUnitPlayerCompassPointer>();
    // WorldUnitUI and WorldUnitUINpc have no include under their own names; their declarations
    // come in through the other headers, so take care when removing one that looks unused.
    engine::RegisterType<WorldUnitUI>();
    engine::RegisterType<WorldUnitUINpc>();
    engine::RegisterType<WorldUnitUIUser>();
    engine::RegisterType<WorldUnitUIHealthBar>();
    engine::RegisterType<WorldUnitTypeHighlight>();
    engine::RegisterType<Billboard>();
}

}  // namespace varnholt
