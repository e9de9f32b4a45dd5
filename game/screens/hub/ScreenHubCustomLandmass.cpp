/*
 * Gathers the dressing slots and buildings below a landmass and dresses the slots from the hub
 * record. RefreshCustomization walks the list that SetUp filled, so a slot added to the hierarchy
 * later is not dressed until SetUp runs again.
 */
#include "game/screens/hub/ScreenHubCustomLandmass.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "game/app/App.h"
#include "game/savedata/HubSaveData.h"
#include "game/savedata/SaveDataController.h"
#include "game/screens/hub/ScreenHubCustomDressable.h"
#include "game/screens/hub/ScreenHubSelectable.h"

namespace varnholt {

void ScreenHubCustomLandmass::SetUp() {
    _dressables.clear();
    _selectables.clear();
    gameObject()->GetComponentsInChildren<ScreenHubCustomDressable>(_dressables, true);
    gameObject()->GetComponentsInChildren<ScreenHubSelectable>(_selectables, true);
}

void ScreenHubCustomLandmass::RefreshCustomization() {
    SaveDataController* saveData = App::saveData();
    HubSaveData* hub = saveData ? saveData->hub() : nullptr;
    // Stands in when there is no save controller or no hub record, so the slots are still given
    // the ids of a default-constructed record.
    HubSaveData defaults;
    const HubSaveData& record = hub ? *hub : defaults;
    const std::string landmassId = record.GetDressingId(eHubDressingType::Landmass);
    for (ScreenHubCustomDressable* slot : _dressables)
        slot->SetAsset(record.GetDressingId(slot->type()), landmassId);
}

void ScreenHubCustomLandmass::Reflect(engine::Reflector<ScreenHubCustomLandmass>& r) {
    r.Name("ScreenHubCustomLandmass");
}

}  // namespace varnholt
