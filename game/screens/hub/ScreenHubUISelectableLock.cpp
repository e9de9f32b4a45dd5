/*
 * Shows the padlock while the building is locked and, inside it, the reputation level still to be
 * reached. SetUp has to come before Refresh: the level starts at 0, which hides the reputation
 * part from a player at level 1.
 */
#include "game/screens/hub/ScreenHubUISelectableLock.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/app/App.h"
#include "game/app/TextFormat.h"
#include "game/savedata/InventorySaveData.h"
#include "game/savedata/SaveDataController.h"

namespace varnholt {

int ScreenHubUISelectableLock::PlayerReputationLevel() {
    SaveDataController* saveData = App::saveData();
    InventorySaveData* inventory = saveData ? saveData->inventory() : nullptr;
    return inventory ? inventory->reputationLevel : 1;
}

bool ScreenHubUISelectableLock::isReputationShown() const {
    // Looks at the whole chain of parents, so a holder switched on under an inactive object counts
    // as not shown.
    return _repHolderObj && _repHolderObj->activeInHierarchy();
}

void ScreenHubUISelectableLock::SetUp(int reputationLevel) {
    _reputationLevel = reputationLevel;
    if (_titleText) _titleText->SetText(TextFormat::Format("{0}", {reputationLevel}));
}

void ScreenHubUISelectableLock::Refresh(bool isUnlocked) {
    gameObject()->SetActive(!isUnlocked);
    // For a required level of 3, a player at level 2 sees the holder and one at level 3 does not,
    // even if the building is still locked.
    if (_repHolderObj) _repHolderObj->SetActive(PlayerReputationLevel() < _reputationLevel);
}

void ScreenHubUISelectableLock::Reflect(engine::Reflector<ScreenHubUISelectableLock>& r) {
    r.Name("ScreenHubUISelectableLock")
        .Field("repHolderObj", &ScreenHubUISelectableLock::_repHolderObj)
        .Field("titleText", &ScreenHubUISelectableLock::_titleText);
}

}  // namespace varnholt
