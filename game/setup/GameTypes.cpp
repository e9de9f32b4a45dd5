/*
 * Chains the registration functions of the engine, the application and the game's own modules; a
 * further group of types needs its call here.
 */
#include "game/setup/GameTypes.h"

#include "game/app/App.h"
#include "game/demo/DemoSceneBuilder.h"
#include "game/screens/ScreenRegistration.h"
#include "game/setup/TypeRegistration.h"
#include "game/ui/UiWidgetTypes.h"
#include "game/world/WorldTypes.h"

namespace varnholt {

void RegisterGameTypes() {
    RegisterTypes();
    RegisterAppTypes();
    RegisterUiWidgetTypes();
    RegisterScreenTypes();
    RegisterDemoTypes();
    RegisterWorldTypes();
}

}  // namespace varnholt
