#include "game/setup/AppLoadingWiring.h"

#include "game/defs/DefinitionSaveDataServices.h"
#include "game/defs/DefsServices.h"
#include "game/savedata/ISaveDataServices.h"

namespace varnholt {

void ConnectDefinitionServices(SaveDataController* saveData, AnalyticsController* analytics) {
    // The save records look their definitions up through the same module.
    if (saveData)
        DefinitionSaveDataServices::Install();
    else
        SaveDataServices::Set(nullptr);
    DefsServices::SetSaveData(saveData);
    DefsServices::SetAnalytics(analytics);
}

}  // namespace varnholt
