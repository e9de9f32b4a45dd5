// Connects the definition and progression module to the app-loading chain and to the running
// services: the loading screen then loads every table, asks the user record about the privacy
// policy through UserDefs, and reports the player's currency and reputation once loaded.
#pragma once

namespace varnholt {

class SaveDataController;
class AnalyticsController;

void InstallAppLoadingSteps();
// Services the inventory rules act on; nullptr disconnects them (when the application ends).
void ConnectDefinitionServices(SaveDataController* saveData, AnalyticsController* analytics);

}  // namespace varnholt
