#include "game/screens/hub/ScreenHubSelectableShipyard.h"

#include "engine/assets/reflection.h"
#include "game/defs/InventoryDefs.h"

namespace varnholt {

bool ScreenHubSelectableShipyard::IsShowNotification() const {
    return InventoryDefs::IsAnyAvailableUnitPurchaseOrUpgradeAffordable();
}

void ScreenHubSelectableShipyard::Reflect(engine::Reflector<ScreenHubSelectableShipyard>& r) {
    r.Name("ScreenHubSelectableShipyard").Base<ScreenHubSelectable>();
}

void ScreenHubSelectableTavern::Reflect(engine::Reflector<ScreenHubSelectableTavern>& r) {
    r.Name("ScreenHubSelectableTavern").Base<ScreenHubSelectable>();
}

}  // namespace varnholt
