/*
 * Keeps a building's two models and its label in step with its unlock tag. Refresh works out the
 * state from InventoryDefs and pushes it to both; it runs from SetUp, when the building becomes
 * interactable, and when the tag event names this building's tag.
 */
#include "game/screens/hub/ScreenHubSelectable.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "game/defs/InventoryDefs.h"
#include "game/screens/hub/ScreenHubUISelectable.h"

namespace varnholt {

void ScreenHubSelectable::OnEnable() {
    _tagSetSubscription = engine::ScopedSubscription<const std::string&>(
        InventoryDefs::tagSetEvent, [this](const std::string& tag) {
            if (tag == _unlockTag) Refresh();
        });
}

void ScreenHubSelectable::SetUp(ScreenHubUISelectable* ui) {
    AttachUI(ui);
    // AttachUI hands the label whatever _isUnlocked held before, so this call is what brings label
    // and models up to date.
    Refresh();
}

void ScreenHubSelectable::AttachUI(ScreenHubUISelectable* ui) {
    _ui = ui;
    // A null label is still stored, and later refreshes then change only the models.
    if (!ui) return;
    ui->buttonPressedEvent.Subscribe(this, [this] { selectedEvent.Invoke(this); });
    ui->SetUp(_type, &transform(), _isUnlocked, IsShowNotification(), _reputationDisplayLevel);
    // The label's SetUp snaps it to hidden, so this has to follow it.
    ui->Show(_isInteractable, false);
}

void ScreenHubSelectable::Refresh() {
    _isUnlocked = _unlockTag.empty() || InventoryDefs::IsUnlockTagAcquired(_unlockTag);
    if (_modelObj) _modelObj->SetActive(_isUnlocked);
    if (_lockedModelObj) _lockedModelObj->SetActive(!_isUnlocked);
    if (_ui) _ui->Refresh(_isUnlocked, IsShowNotification());
}

void ScreenHubSelectable::SetInteractable(bool value) {
    _isInteractable = value;
    if (value) Refresh();
    if (_ui) _ui->Show(value, false);
}

void ScreenHubSelectable::Reflect(engine::Reflector<ScreenHubSelectable>& r) {
    r.Name("ScreenHubSelectable")
        .Field("selectableType", &ScreenHubSelectable::_type)
        .Field("unlockTag", &ScreenHubSelectable::_unlockTag)
        .Field("reputationDisplayLevel", &ScreenHubSelectable::_reputationDisplayLevel)
        .Field("modelObj", &ScreenHubSelectable::_modelObj)
        .Field("lockedModelObj", &ScreenHubSelectable::_lockedModelObj);
}

}  // namespace varnholt
