/*
 * Adds two things to the plain building: a notification rule that asks InventoryDefs afresh on
 * each call, and onboarding steps handed to the label's button. The tavern adds only its reflected
 * name.
 */
#include "game/screens/hub/ScreenHubSelectableShipyard.h"

#include "engine/assets/reflection.h"
#include "game/defs/InventoryDefs.h"
#include "game/defs/OnboardingStepInfo.h"
#include "game/screens/hub/ScreenHubUISelectable.h"
#include "game/ui/ButtonGenericEmpty.h"

namespace varnholt {

bool ScreenHubSelectableShipyard::IsShowNotification() const {
    return InventoryDefs::IsAnyAvailableUnitPurchaseOrUpgradeAffordable();
}

void ScreenHubSelectableShipyard::AttachUI(ScreenHubUISelectable* ui) {
    // The base stores, wires and shows the label first; a missing label or button then only means
    // that no steps are added.
    ScreenHubSelectable::AttachUI(ui);
    if (!ui || !ui->button()) return;
    // A null reference or a step of another kind fails the cast and is skipped.
    for (const InfoRef<OnboardingStepInfo>& step : _onboardingButtonInfos)
        if (auto* buttonStep = dynamic_cast<const OnboardingStepButtonInfo*>(step.get()))
            ui->button()->AddOnboardingForceButtonClick(buttonStep);
}

void ScreenHubSelectableShipyard::Reflect(engine::Reflector<ScreenHubSelectableShipyard>& r) {
    r.Name("ScreenHubSelectableShipyard")
        .Base<ScreenHubSelectable>()
        .Field("onboardingButtonInfos", &ScreenHubSelectableShipyard::_onboardingButtonInfos);
}

void ScreenHubSelectableTavern::Reflect(engine::Reflector<ScreenHubSelectableTavern>& r) {
    r.Name("ScreenHubSelectableTavern").Base<ScreenHubSelectable>();
}

}  // namespace varnholt
