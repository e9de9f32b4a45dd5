/*
 * Gathers the type registration of all these screens in one function. Some components are
 * registered here one by one, while larger groups are left to a function of their own, called from
 * the same place. The function keeps no state of its own and only passes each type on.
 */
#include "game/screens/ScreenRegistration.h"

#include "engine/assets/reflection.h"
#include "game/screens/ColorOverlayUI.h"
#include "game/screens/ScreenBaseUI.h"
#include "game/screens/ScreenController.h"
#include "game/screens/ScreenControllerUI.h"
#include "game/screens/ScreenElementTransition.h"
#include "game/screens/ScreenSharedElement.h"
#include "game/screens/appLoading/ScreenAppLoading.h"
#include "game/screens/debug/ScreenDebug.h"
#include "game/screens/dialogue/ScreenDialogue.h"
#include "game/screens/dialogue/ScreenDialogueShowcase.h"
#include "game/screens/dialogue/ScreenDialogueUIBox.h"
#include "game/screens/dialogue/ScreenDialogueUIPortrait.h"
#include "game/screens/hub/HubTypes.h"
#include "game/screens/onboarding/OnboardingTypes.h"
#include "game/screens/policy/ScreenPolicy.h"
#include "game/screens/popup/ScreenGenericPopup.h"
#include "game/screens/reputation/ReputationTypes.h"
#include "game/screens/results/ScreenBattleResultsTypes.h"
#include "game/screens/reward/ScreenRewardTypes.h"
#include "game/screens/room/RoomTypes.h"
#include "game/screens/settings/ScreenSettings.h"
#include "game/screens/shipyard/ShipyardTypes.h"
#include "game/screens/topbar/TopBarTypes.h"

namespace varnholt {

// A new screen component has to be added here, or to one of the group functions called here,
// before a scene can name it.
void RegisterScreenTypes() {
    engine::RegisterType<ScreenController>();
    engine::RegisterType<ScreenControllerUI>();
    engine::RegisterType<ScreenBaseUI>();
    engine::RegisterType<ColorOverlayUI>();
    // The three derived kinds are listed, but not ScreenElementTransition, whose fields they take
    // in through Base in their Reflect methods.
    engine::RegisterType<ScreenUIScaleTransition>();
    engine::RegisterType<ScreenUISlideTransition>();
    engine::RegisterType<ScreenUISlideOffScreenTransition>();
    // Stands under its own name; its Awake compares exact classes, so a plain shared element pairs
    // only with another plain one.
    engine::RegisterType<ScreenSharedElement>();
    engine::RegisterType<ScreenAppLoading>();
    engine::RegisterType<ScreenAppLoadingSpinner>();
    engine::RegisterType<ScreenPolicy>();
    // Groups like this one keep their own list, so a type added to the group needs no change here.
    RegisterHubTypes();
    RegisterRoomTypes();
    RegisterTopBarTypes();
    RegisterReputationTypes();
    RegisterOnboardingTypes();
    engine::RegisterType<ScreenGenericPopup>();
    engine::RegisterType<ScreenSettings>();
    RegisterShipyardTypes();
    engine::RegisterType<ScreenDialogue>();
    engine::RegisterType<ScreenDialogueUIBox>();
    engine::RegisterType<ScreenDialogueUIPortrait>();
    engine::RegisterType<ScreenDialogueShowcase>();
    // No condition guards the debug types: they are registered whenever this function runs.
    engine::RegisterType<ScreenDebug>();
    engine::RegisterType<ScreenDebugUIBattleList>();
    engine::RegisterType<ScreenDebugUIBattleListCell>();
    RegisterScreenBattleResultsTypes();
    RegisterScreenRewardTypes();
}

}  // namespace varnholt
