// Connects the definition and progression module to the running services: the save records
// look their definitions up through it, and the inventory rules act on the save data and
// analytics services.
#pragma once

namespace varnholt {

class SaveDataController;
class AnalyticsController;

// nullptr disconnects them (when the application ends).
void ConnectDefinitionServices(SaveDataController* saveData, AnalyticsController* analytics);

}  // namespace varnholt
