/*
 * Keeps a charge from 0 to 1 that Update refills and Activate empties, reporting both through
 * chargeChangedEvent. SetUp stores the control type that Start then activates, so it needs to run
 * first. TryActivate checks the charge, while Activate fires whatever the charge is.
 */
#include "game/world/abilities/WorldUnitSpecial.h"

#include <algorithm>

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/world/units/IUnitStatAttackSetter.h"
#include "game/world/units/WorldUnitBase.h"
#include "game/world/units/WorldUnitControl.h"
#include "game/world/weapons/WorldUnitAttackTrigger.h"

namespace varnholt {

void WorldUnitSpecial::Reflect(engine::Reflector<WorldUnitSpecial>& r) {
    r.Name("WorldUnitSpecial")
        .Field("specialInfo", &WorldUnitSpecial::_specialInfo)
        .Field("control", &WorldUnitSpecial::_control)
        .Operation("SetAttackValuesBasedOnLevel", &WorldUnitSpecial::SetAttackValuesBasedOnLevel)
        .Operation("TryActivate", &WorldUnitSpecial::TryActivate)
        .Operation("Activate", &WorldUnitSpecial::Activate)
        .Event("chargeChangedEvent", &WorldUnitSpecial::chargeChangedEvent)
        .Event("activatedEvent", &WorldUnitSpecial::activatedEvent);
}

void WorldUnitSpecial::Awake() {
    _attackTrigger = gameObject()->GetComponentInChildren<WorldUnitAttackTrigger>(true);
}

void WorldUnitSpecial::Start() {
    if (WorldUnitControl* control = _control.get()) control->ActivateStoredType();
}

void WorldUnitSpecial::SetUp(eWorldUnitControlType controlType, int level) {
    SetAttackValuesBasedOnLevel(level);
    if (WorldUnitControl* control = _control.get()) control->SetStoredControlType(controlType);
}

void WorldUnitSpecial::SetAttackValuesBasedOnLevel(int level) {
    ForEachSetter<IUnitStatAttackSetter>(gameObject(), [&](auto& s) { s.SetAttackValues(level); });
}

void WorldUnitSpecial::Update() {
    if (_specialChargeAmount >= 1) return;
    // A rate of 0 (or less) recharges at once rather than dividing by zero.
    float rate = _specialInfo.rechargeRate();
    // The rate is the number of seconds for a full refill: at 5, a frame of 0.02 s gains 0.004, so
    // about 250 frames fill it.
    float gain = rate > 0 ? engine::Time::deltaTime() / rate : 1;
    // The cap makes a full charge exactly 1, after which Update returns early and sends no more
    // events.
    _specialChargeAmount = std::min(_specialChargeAmount + gain, 1.0f);
    chargeChangedEvent.Invoke(_specialChargeAmount);
}

void WorldUnitSpecial::TryActivate() {
    if (_specialChargeAmount >= 1) Activate();
}

void WorldUnitSpecial::Activate() {
    // Emptied before the trigger and the events run, so a listener that calls TryActivate in
    // response finds no charge to spend.
    _specialChargeAmount = 0;
    if (WorldUnitAttackTrigger* trigger = _attackTrigger.get()) trigger->Trigger();
    activatedEvent.Invoke();
    chargeChangedEvent.Invoke(0);
}

}  // namespace varnholt
