/*
 * Owns the save records and decides when they are loaded, written and reset. Other code changes a
 * record and marks it; while the component is enabled, the late update event calls TrySaveAllData,
 * which lets each loaded record write itself if marked. Records are null until their load method
 * has run, so the save and mark methods test each pointer first.
 */
#include "game/savedata/SaveDataController.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/app/AppDefs.h"

namespace varnholt {

namespace {
std::function<bool()>& DebugModeQuery() {
    static std::function<bool()> query;
    return query;
}
}  // namespace

SaveDataController::SaveDataController() = default;
SaveDataController::~SaveDataController() = default;

// Passing an empty function restores the default, as IsDebugOn then falls back to the build type.
void SaveDataController::SetDebugModeQuery(std::function<bool()> isDebugOn) {
    DebugModeQuery() = std::move(isDebugOn);
}

bool SaveDataController::IsDebugOn() {
    if (DebugModeQuery()) return DebugModeQuery()();
    return AppDefs::IsDevelopmentBuild();
}

void SaveDataController::OnEnable() {
    // The handler captures this, so the subscription must not outlive the controller. _lateUpdate
    // is declared after the records and is therefore destroyed before them.
    _lateUpdate = {gameObject()->world().lateUpdateEvent, [this] { TrySaveAllData(); }};
}

void SaveDataController::OnDisable() { _lateUpdate.Reset(); }

void SaveDataController::LoadAppData() {
    LoadDebug();
    LoadUser();
    LoadSettings();
}

void SaveDataController::LoadPlayerData() {
    LoadBattle();
    LoadHub();
    LoadInventory();
}

void SaveDataController::LoadDebug() {
    // With debug mode off nothing is loaded and _debug stays as it is, so debug() may return null.
    if (IsDebugOn()) DebugSaveData::Load(_debug);
}
void SaveDataController::LoadUser() { UserSaveData::Load(_user); }
void SaveDataController::LoadSettings() { SettingsSaveData::Load(_settings); }
void SaveDataController::LoadBattle() { BattleSaveData::Load(_battle); }
void SaveDataController::LoadHub() { HubSaveData::Load(_hub); }
void SaveDataController::LoadInventory() { InventorySaveData::Load(_inventory); }

void SaveDataController::TrySaveAllData() {
    // A mark set while debug mode is off stays pending, and the record is written once the mode is
    // on.
    if (_debug && IsDebugOn()) _debug->TrySave();
    if (_user) _user->TrySave();
    if (_settings) _settings->TrySave();
    if (_battle) _battle->TrySave();
    if (_hub) _hub->TrySave();
    if (_inventory) _inventory->TrySave();
}

// Sets marks only; the writing is left to the next TrySaveAllData. A record that is not loaded yet
// gets no mark.
void SaveDataController::MarkAppDataForSave() {
    if (_debug) _debug->MarkForSave();
    if (_user) _user->MarkForSave();
    if (_settings) _settings->MarkForSave();
}

void SaveDataController::MarkPlayerDataForSave() {
    if (_battle) _battle->MarkForSave();
    if (_hub) _hub->MarkForSave();
    if (_inventory) _inventory->MarkForSave();
}

void SaveDataController::ClearAppData() {
    ClearDebugData();
    ClearUserData();
    ClearSettingsData();
}

void SaveDataController::ClearPlayerData() {
    ClearBattleData();
    ClearHubData();
    ClearInventoryData();
}

void SaveDataController::ClearDebugData() {
    DebugSaveData::Delete();
    LoadDebug();
}
void SaveDataController::ClearUserData() {
    // The file has to go before the load, or the load would read the old contents back. Loading
    // puts a new record in _user, so a pointer taken from user() earlier must not be kept.
    UserSaveData::Delete();
    LoadUser();
}
void SaveDataController::ClearSettingsData() {
    SettingsSaveData::Delete();
    LoadSettings();
}
void SaveDataController::ClearBattleData() {
    BattleSaveData::Delete();
    LoadBattle();
}
void SaveDataController::ClearHubData() {
    HubSaveData::Delete();
    LoadHub();
}
void SaveDataController::ClearInventoryData() {
    InventorySaveData::Delete();
    LoadInventory();
}

}  // namespace varnholt
