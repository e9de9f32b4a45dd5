// The save-data service: owns the six records, loads them in two groups when asked, and at the
// end of every frame (the world's late hook, after every LateUpdate) writes each record that
// was marked during the frame, so any number of changes cost one write per record.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/savedata/BattleSaveData.h"
#include "game/savedata/DebugSaveData.h"
#include "game/savedata/HubSaveData.h"
#include "game/savedata/InventorySaveData.h"
#include "game/savedata/SettingsSaveData.h"
#include "game/savedata/UserSaveData.h"

namespace varnholt {

class SaveDataController : public engine::Component {
public:
    SaveDataController();
    ~SaveDataController() override;

    // Absent until loaded.
    DebugSaveData* debug() const { return _debug.get(); }
    UserSaveData* user() const { return _user.get(); }
    SettingsSaveData* settings() const { return _settings.get(); }
    BattleSaveData* battle() const { return _battle.get(); }
    HubSaveData* hub() const { return _hub.get(); }
    InventorySaveData* inventory() const { return _inventory.get(); }

    // Debug mode (the debug record is loaded and saved only then); a development build by
    // default.
    static void SetDebugModeQuery(std::function<bool()> isDebugOn);
    static bool IsDebugOn();

    void LoadAppData();
    void LoadPlayerData();
    void LoadDebug();
    void LoadUser();
    void LoadSettings();
    void LoadBattle();
    void LoadHub();
    void LoadInventory();

    void TrySaveAllData();
    void MarkAppDataForSave();
    void MarkPlayerDataForSave();

    // Each deletes the file(s) and loads again, which makes and writes a fresh record.
    void ClearAppData();
    void ClearPlayerData();
    void ClearDebugData();
    void ClearUserData();
    void ClearSettingsData();
    void ClearBattleData();
    void ClearHubData();
    void ClearInventoryData();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<DebugSaveData> _debug;
    std::unique_ptr<UserSaveData> _user;
    std::unique_ptr<SettingsSaveData> _settings;
    std::unique_ptr<BattleSaveData> _battle;
    std::unique_ptr<HubSaveData> _hub;
    std::unique_ptr<InventorySaveData> _inventory;
    engine::ScopedSubscription<> _lateUpdate;
};

}  // namespace varnholt
