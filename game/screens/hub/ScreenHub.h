// The harbour between battles: a landmass assembled from the dressing pieces the hub record
// names, its buildings with floating labels, and the battle button. A locked building answers
// with a popup; the battle button opens the matchmaking room for the next battle.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/fwd.h"
#include "engine/assets/transform_ref.h"
#include "game/app/InstanceHandle.h"
#include "game/screens/ScreenBase.h"

namespace varnholt {

class BattleInfo;
class PlayerInfoTopBarUI;
class ScreenHubCustomLandmass;
class ScreenHubSelectable;
class ScreenHubUIBattleButton;
class ScreenHubUISelectable;

class ScreenHub : public ScreenBase {
public:
    static inline const std::string kSelectableUIAddress = "ScreenHubUIPortSelectable";

    eScreenType screenType() const override { return eScreenType::Hub; }

    ScreenHubCustomLandmass* landmass() const { return _landmass.get(); }
    const std::string& landmassAssetName() const { return _landmassAssetName; }
    const std::vector<engine::Ref<ScreenHubSelectable>>& selectables() const {
        return _selectables;
    }
    ScreenHubUIBattleButton* battleButton() const { return _battleButton.get(); }
    PlayerInfoTopBarUI* playerInfoTopBar() const { return _playerInfoTopBar.get(); }
    const BattleInfo* nextBattleInfo() const { return _nextBattleInfo; }

    void EnableInput() override;
    void DisableInput() override;
    // After the hub record's dressing changed (debug mode).
    void RefreshPort();
    void LoadLandmass(const std::string& assetName);
    void UnloadLandmass();
    void LoadSelectables();
    void UnloadSelectables();
    void TriggerScreenComingSoon();
    void TriggerScreenLocked();
    void TriggerScreenShipyard();
    void BattleButtonPressedHandler();
    void SelectableSelectedHandler(ScreenHubSelectable* selectable);

    static void Reflect(engine::Reflector<ScreenHub>& r);

protected:
    engine::Task<void> Load() override;
    engine::Task<void> Unload() override;

private:
    void SetSelectablesInteractable();
    void QueuePopup(const std::string& titleId, const std::string& descriptionId,
                    const std::string& buttonId);

    engine::TransformRef _portSelectableUITrans;
    engine::Ref<ScreenHubUIBattleButton> _battleButton;
    engine::Ref<PlayerInfoTopBarUI> _playerInfoTopBar;
    InstanceHandle<ScreenHubCustomLandmass> _landmass;
    std::vector<engine::Ref<ScreenHubSelectable>> _selectables;
    std::vector<InstanceHandle<ScreenHubUISelectable>> _selectableUIs;
    std::string _landmassAssetName;
    const BattleInfo* _nextBattleInfo = nullptr;
};

}  // namespace varnholt
