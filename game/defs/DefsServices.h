// The running services the definition rules act on: the save records they change and the
// analytics they report to. The application installs both once it has made them; without a
// save-data service the rules that need the records do nothing and answer nothing.
#pragma once

#include <string>

#include "game/platform/analytics/AnalyticEvent.h"

namespace varnholt {

class SaveDataController;
class AnalyticsController;
class InventorySaveData;
class UserSaveData;
class BattleSaveData;

class DefsServices {
public:
    static void SetSaveData(SaveDataController* saveData) { _saveData = saveData; }
    static void SetAnalytics(AnalyticsController* analytics) { _analytics = analytics; }
    static SaveDataController* saveData() { return _saveData; }
    static AnalyticsController* analytics() { return _analytics; }

    // The loaded records, or nothing.
    static InventorySaveData* inventory();
    static UserSaveData* user();
    static BattleSaveData* battle();

    // To the analytics service when one is installed.
    static void SendEvent(const AnalyticEvent& analyticEvent,
                          const AnalyticProperties& properties = {});
    static void SetUserProperty(const std::string& property, long long value);

private:
    static inline SaveDataController* _saveData = nullptr;
    static inline AnalyticsController* _analytics = nullptr;
};

}  // namespace varnholt
