#include "game/app/AppLoadingWiring.h"

#include "game/defs/DefinitionSaveDataServices.h"
#include "game/defs/DefinitionTypes.h"
#include "game/defs/DefsServices.h"
#include "game/defs/InventoryDefs.h"
#include "game/defs/UserDefs.h"
#include "game/savedata/ISaveDataServices.h"
#include "game/screens/appLoading/AppLoadingSteps.h"

namespace varnholt {

void InstallAppLoadingSteps() {
    AppLoadingSteps::Clear();
    // The loading screen loads the texts itself, first; the rest follow in their order. (The
    // record types are registered at start-up, with every other type.)
    for (DefinitionLoadStep& step : GetDefinitionLoadSteps())
        if (step.name != "TextDefs") AppLoadingSteps::AddDefinitionStep(step.name, step.run);
    AppLoadingSteps::SetPolicyAcceptance(
        [] { return UserDefs::IsPolicyAccepted(eUserPolicyType::PrivacyPolicy); },
        [] { UserDefs::AcceptPolicy(eUserPolicyType::PrivacyPolicy); });
    AppLoadingSteps::AddPlayerDataStep("InventoryAnalytics", [] {
        InventoryDefs::TrackCurrencyAnalytics();
        InventoryDefs::TrackReputationLevelAnalytics();
    });
}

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
