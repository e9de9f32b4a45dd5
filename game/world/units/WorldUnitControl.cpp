/*
 * Runs a part's two triggers as a switch with at most one side chosen. The type is stored first
 * and takes effect only in ActivateStoredType, which turns off whatever is on before it turns on
 * the trigger that matches.
 */
#include "game/world/units/WorldUnitControl.h"

#include "engine/core/game_object.h"

namespace varnholt {

// The flag and the object change before the event, so listeners find the trigger in its new state.
void WorldUnitControlTrigger::SetActive() {
    _isActive = true;
    gameObject()->SetActive(true);
    activeEvent.Invoke();
}

void WorldUnitControlTrigger::SetInactive() {
    _isActive = false;
    gameObject()->SetActive(false);
    inactiveEvent.Invoke();
}

void WorldUnitControlTrigger::Reflect(engine::Reflector<WorldUnitControlTrigger>& r) {
    r.Name("WorldUnitControlTrigger")
        .Event("activeEvent", &WorldUnitControlTrigger::activeEvent)
        .Event("inactiveEvent", &WorldUnitControlTrigger::inactiveEvent);
}

void WorldUnitControl::UnsetAllControlTypes() {
    // A trigger counts as active from the start, so the first call really switches off both
    // authored objects. Later calls skip those already off and raise no second inactiveEvent.
    for (WorldUnitControlTrigger* trigger : {_controlPlayerTrigger.get(), _controlAITrigger.get()})
        if (trigger && trigger->isActive()) trigger->SetInactive();
}

void WorldUnitControl::ActivateStoredType() {
    // Activating the type that is already on also goes through off and on, and raises both events.
    UnsetAllControlTypes();
    WorldUnitControlTrigger* trigger = nullptr;
    if (_controlType == eWorldUnitControlType::Player) trigger = _controlPlayerTrigger.get();
    if (_controlType == eWorldUnitControlType::AI) trigger = _controlAITrigger.get();
    if (trigger && !trigger->isActive()) trigger->SetActive();
}

void WorldUnitControl::Reflect(engine::Reflector<WorldUnitControl>& r) {
    r.Name("WorldUnitControl")
        .Field("controlPlayerTrigger", &WorldUnitControl::_controlPlayerTrigger)
        .Field("controlAITrigger", &WorldUnitControl::_controlAITrigger);
}

}  // namespace varnholt
