// Sections: Loading, Landmass and buildings, Input, Selecting, Popups and battle.
#include "game/screens/hub/ScreenHub.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "game/app/App.h"
#include "game/defs/TextDefs.h"
#include "game/savedata/HubSaveData.h"
#include "game/savedata/InventorySaveData.h"
#include "game/savedata/SaveDataController.h"
#include "game/screens/ScreenController.h"
#include "game/screens/ScreenTransitionEffectTrigger.h"
#include "game/screens/hub/ScreenHubCustomDressable.h"
#include "game/screens/hub/ScreenHubCustomLandmass.h"
#include "game/screens/hub/ScreenHubSelectable.h"
#include "game/screens/hub/ScreenHubUIBattleButton.h"
#include "game/screens/hub/ScreenHubUISelectable.h"
#include "game/screens/hub/ScreenHubUISelectableLock.h"
#include "game/screens/popup/ScreenGenericPopup.h"
#include "game/screens/room/ScreenFindUsers.h"
#include "game/screens/shipyard/ScreenShipyard.h"
#include "game/screens/topbar/PlayerInfoTopBarUI.h"
#include "game/world/BattleDefs.h"
#include "game/world/BattleInfo.h"

namespace varnholt {

namespace {
// In seconds of fade, shared by the triggers of both activations below, to the shipyard and to the
// matchmaking room.
constexpr float kFadeDuration = 0.5f;

// Without save data or a hub record, a default-built HubSaveData supplies the id, so callers need
// no null case of their own.
std::string SavedLandmassId() {
    SaveDataController* saveData = App::saveData();
    HubSaveData* hub = saveData ? saveData->hub() : nullptr;
    return hub ? hub->GetDressingId(eHubDressingType::Landmass)
               : HubSaveData().GetDressingId(eHubDressingType::Landmass);
}
}  // namespace

// [SECTION] Loading

engine::Task<void> ScreenHub::Load() {
    LoadLandmass(SavedLandmassId());
    // Found now: a bar kept from the screen before takes the place of the hub's own.
    _playerInfoTopBar = gameObject()->GetComponentInChildren<PlayerInfoTopBarUI>(true);
    if (_playerInfoTopBar) _playerInfoTopBar->SetUp(PlayerInfoTopBarUI::eType::Settings, false);
    if (_battleButton) {
        // When the text is not found, the button keeps the title it already has.
        if (auto title =
                TextDefs::GetText(eTextType::General, eTextGeneral::ScreenHub, "BattleButtonTitle"))
            _battleButton->SetText(*title);
        _battleButton->onClick().Subscribe(this, [this] { BattleButtonPressedHandler(); });
    }
    // Null means there is no next battle: the button is then given no reward, and
    // BattleButtonPressedHandler ignores presses.
    _nextBattleInfo = BattleDefs::GetNextBattleInfo();
    if (_battleButton)
        _battleButton->SetNextReward(_nextBattleInfo ? &_nextBattleInfo->completeRewardInfo()
                                                     : nullptr);
    co_return;
}

engine::Task<void> ScreenHub::Unload() {
    UnloadLandmass();
    co_return;
}

// [SECTION] Landmass and buildings

void ScreenHub::LoadLandmass(const std::string& assetName) {
    // Makes a repeated call replace the landmass, labels and subscriptions instead of adding to
    // them.
    UnloadLandmass();
    // Recorded before the piece is created, so the name stays set even if that fails. RefreshPort
    // still tries again, as it tests _landmass too.
    _landmassAssetName = assetName;
    // The key is put together from three parts: an id of "Isle" asks for "PortDressingIslePrefab".
    _landmass = InstanceHandle<ScreenHubCustomLandmass>(
        AssetLoader::InstantiateObject<ScreenHubCustomLandmass>(
            ScreenHubCustomDressable::kAssetPrefix + assetName +
            ScreenHubCustomDressable::kAssetSuffix));
    if (!_landmass) return;
    _landmass->RefreshCustomization();
    LoadSelectables();
}

void ScreenHub::UnloadLandmass() {
    // After a failed load there is a name but no landmass, and the name still has to be cleared;
    // only when both are absent is there nothing to do.
    if (!_landmass && _landmassAssetName.empty()) return;
    // Has to come before the landmass goes: the buildings belong to it, and their events can be
    // cleared only while they exist.
    UnloadSelectables();
    _landmass = {};
    _landmassAssetName.clear();
}

void ScreenHub::RefreshPort() {
    // The same landmass keeps its instance and buildings and only has its pieces refreshed.
    // Another id, or a landmass that did not load, leads to a full rebuild.
    if (_landmass && SavedLandmassId() == _landmassAssetName)
        _landmass->RefreshCustomization();
    else
        LoadLandmass(SavedLandmassId());
}

void ScreenHub::LoadSelectables() {
    // Clears what an earlier call left, so no building gets a second label or reports one
    // selection twice.
    UnloadSelectables();
    if (!_landmass) return;
    for (ScreenHubSelectable* selectable : _landmass->selectables()) {
        auto* label = AssetLoader::InstantiateObject<ScreenHubUISelectable>(
            kSelectableUIAddress, _portSelectableUITrans.get());
        // The handle owns the label from here on; clearing the vector in UnloadSelectables gives
        // it back. _selectables holds plain references, as the buildings belong to the landmass.
        _selectableUIs.emplace_back(label);
        selectable->selectedEvent.Subscribe(
            this, [this](ScreenHubSelectable* s) { SelectableSelectedHandler(s); });
        selectable->AttachUI(label);
        selectable->Refresh();
        // Buildings can be loaded while input is off, so each starts from the screen's present
        // state and follows later changes through SetSelectablesInteractable.
        selectable->SetInteractable(isInputEnabled());
        _selectables.emplace_back(selectable);
    }
}

void ScreenHub::UnloadSelectables() {
    // The buildings go with their landmass; their subscriptions end with the hub or with them.
    for (auto& selectable : _selectables)
        if (selectable) selectable->selectedEvent.Clear();
    _selectables.clear();
    _selectableUIs.clear();
}

// [SECTION] Input

void ScreenHub::SetSelectablesInteractable() {
    // A reference whose building is gone tests false and is skipped.
    for (auto& selectable : _selectables)
        if (selectable) selectable->SetInteractable(isInputEnabled());
}

void ScreenHub::EnableInput() {
    // The base call comes first, here and in DisableInput: the buildings are set from
    // isInputEnabled(), which would still give the old state if read earlier.
    ScreenBase::EnableInput();
    SetSelectablesInteractable();
}

void ScreenHub::DisableInput() {
    ScreenBase::DisableInput();
    SetSelectablesInteractable();
}

// [SECTION] Selecting

void ScreenHub::SelectableSelectedHandler(ScreenHubSelectable* selectable) {
    // Checked again here because the method is public and can be reached without going through a
    // building's own interactable state.
    if (!selectable || !isInputEnabled()) return;
    if (!selectable->isUnlocked()) {
        // Of the locked buildings, one whose display level is above the player's gets the locked
        // notice, the rest the coming soon one. With a display level of 5, a player at 3 sees
        // "locked" and a player at 5 sees "coming soon".
        if (ScreenHubUISelectableLock::PlayerReputationLevel() <
            selectable->reputationDisplayLevel())
            TriggerScreenLocked();
        else
            TriggerScreenComingSoon();
        return;
    }
    if (selectable->type() == eWorldPortSelectableType::Shipyard) TriggerScreenShipyard();
}

// [SECTION] Popups and battle

void ScreenHub::QueuePopup(const std::string& titleId, const std::string& descriptionId,
                           const std::string& buttonId) {
    // The three ids are looked up under the ScreenHub text group, so texts for new popups belong
    // there.
    ScreenGenericPopup::QueueNotice(eTextGeneral::ScreenHub, titleId, descriptionId, buttonId);
}

void ScreenHub::TriggerScreenLocked() {
    QueuePopup("GenericPopupSelectableLockedTitle", "GenericPopupSelectableLockedDescription",
               "GenericPopupSelectableLockedButton");
}

void ScreenHub::TriggerScreenComingSoon() {
    QueuePopup("GenericPopupSelectableComingSoonTitle",
               "GenericPopupSelectableComingSoonDescription",
               "GenericPopupSelectableComingSoonButton");
}

void ScreenHub::TriggerScreenShipyard() {
    ScreenController* screens = App::screen();
    if (!screens) return;
    auto data = std::make_shared<ScreenShipyardInitialiseData>();
    // It opens on the ship the player sails.
    if (SaveDataController* saveData = App::saveData())
        if (InventorySaveData* inventory = saveData->inventory())
            data->startUnitId = inventory->currentUnitId;
    // CacheCurrent is requested here because the shipyard is a side trip from the hub; the battle
    // button below asks for DeactivateAll instead.
    screens->QueueActivation(eScreenType::Shipyard, std::nullopt, data,
                             std::make_shared<ScreenTransitionEffectFadeTrigger>(kFadeDuration),
                             std::make_shared<ScreenTransitionEffectFadeTrigger>(kFadeDuration),
                             eScreenActivationTransitionType::CacheCurrent);
}

void ScreenHub::BattleButtonPressedHandler() {
    ScreenController* screens = App::screen();
    // The handler is also a reflected operation and can run without a click, so it checks input
    // and the next battle itself.
    if (!screens || !_nextBattleInfo || !isInputEnabled()) return;
    auto data = std::make_shared<ScreenFindUsersInitialiseData>();
    data->battleInfo = _nextBattleInfo;
    screens->QueueActivation(eScreenType::FindUsers, std::nullopt, data,
                             std::make_shared<ScreenTransitionEffectFadeTrigger>(kFadeDuration),
                             std::make_shared<ScreenTransitionEffectFadeTrigger>(kFadeDuration),
                             eScreenActivationTransitionType::DeactivateAll);
}

// The field names are the keys under which the two references are filled from data, so renaming
// one here breaks files that use it.
void ScreenHub::Reflect(engine::Reflector<ScreenHub>& r) {
    r.Name("ScreenHub")
        .Field("portSelectableUITrans", &ScreenHub::_portSelectableUITrans)
        .Field("battleButton", &ScreenHub::_battleButton)
        .Operation("RefreshPort", &ScreenHub::RefreshPort)
        .Operation("BattleButtonPressedHandler", &ScreenHub::BattleButtonPressedHandler);
}

}  // namespace varnholt
