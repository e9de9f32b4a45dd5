/*
 * Ties a hull's parts together. Awake finds health, body and target and passes the health's death
 * on as the hull's own. SetUp spreads the levels and only stores the control type; Start then
 * switches the control on. SetUp therefore has to come before Start for its control type to take
 * effect there.
 */
#include "game/world/units/WorldUnitBase.h"

#include "engine/physics/rigidbody.h"
#include "game/world/ai/WorldUnitBaseTarget.h"
#include "game/world/units/IUnitStatAttackSetter.h"
#include "game/world/units/IUnitStatHealthSetter.h"
#include "game/world/units/IUnitStatMovementSetter.h"
#include "game/world/units/IWorldUnitBaseOwnTargetSetter.h"
#include "game/world/units/WorldUnitBaseHealth.h"
#include "game/world/units/WorldUnitControl.h"

namespace varnholt {

void WorldUnitBase::Awake() {
    _health = GetComponent<WorldUnitBaseHealth>();
    _rigidbody = GetComponent<engine::Rigidbody>();
    _target = gameObject()->GetComponentInChildren<WorldUnitBaseTarget>(true);
    // The lambda calls the virtual handler, so a derived hull that overrides HealthKilledHandler
    // decides what its death does, including whether killedEvent is raised.
    if (WorldUnitBaseHealth* health = _health.get())
        health->killedEvent.Subscribe(this, [this] { HealthKilledHandler(); });
}

void WorldUnitBase::Start() {
    if (WorldUnitControl* control = _control.get()) control->ActivateStoredType();
}

void WorldUnitBase::SetUp(eWorldUnitControlType controlType, int healthLevel, int movementLevel,
                          int attackLevel) {
    ForEachSetter<IUnitStatHealthSetter>(gameObject(),
                                         [&](auto& s) { s.SetHealthInfoLevel(healthLevel); });
    ForEachSetter<IUnitStatMovementSetter>(gameObject(),
                                           [&](auto& s) { s.SetMovementInfoLevel(movementLevel); });
    ForEachSetter<IUnitStatAttackSetter>(gameObject(),
                                         [&](auto& s) { s.SetAttackValues(attackLevel); });
    // A later SetUp changes the stored type but not the running one; that takes another
    // ActivateStoredType.
    if (WorldUnitControl* control = _control.get()) control->SetStoredControlType(controlType);
}

eUnitTargetGroup WorldUnitBase::targetGroup() const {
    const WorldUnitBaseTarget* target = _target.get();
    return target ? target->targetGroup() : eUnitTargetGroup::None;
}

// Without a target component nothing is passed on, and targetGroup() goes on returning None. The
// group is set first, so a part that reads it from the target it is given sees the new one.
void WorldUnitBase::SetTargetGroup(eUnitTargetGroup targetGroup) {
    WorldUnitBaseTarget* target = _target.get();
    if (!target) return;
    target->SetGroup(targetGroup);
    ForEachSetter<IWorldUnitBaseOwnTargetSetter>(gameObject(),
                                                 [&](auto& s) { s.SetOwnTarget(target); });
}

void WorldUnitBase::Reflect(engine::Reflector<WorldUnitBase>& r) {
    r.Name("WorldUnitBase").Field("control", &WorldUnitBase::_control);
}

}  // namespace varnholt
