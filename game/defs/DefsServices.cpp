/*
 * Forwards record lookups and analytics calls to the installed services, testing the pointer on
 * each call. Without save data the getters return null, so callers must check; without analytics,
 * events and properties are dropped silently and callers need no check.
 */
#include "game/defs/DefsServices.h"

#include "game/platform/analytics/AnalyticsController.h"
#include "game/savedata/SaveDataController.h"

namespace varnholt {

InventorySaveData* DefsServices::inventory() {
    return _saveData ? _saveData->inventory() : nullptr;
}
UserSaveData* DefsServices::user() { return _saveData ? _saveData->user() : nullptr; }
BattleSaveData* DefsServices::battle() { return _saveData ? _saveData->battle() : nullptr; }

void DefsServices::SendEvent(const AnalyticEvent& analyticEvent,
                             const AnalyticProperties& properties) {
    if (_analytics) _analytics->SendEvent(analyticEvent, properties);
}

void DefsServices::SetUserProperty(const std::string& property, long long value) {
    if (_analytics) _analytics->SetUserProperty(property, value);
}

}  // namespace varnholt
