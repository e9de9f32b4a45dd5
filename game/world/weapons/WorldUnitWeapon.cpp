/*
 * Decides when a weapon fires and turns its timeline's markers into action. SetActive and
 * FixedUpdate both lead to TryTrigger, which checks the reloader and restarts the director. The
 * director then reports each marker to OnNotify, which fires attack triggers or pauses aimers.
 * Components are gathered in Awake, and SetUp stores the control type that Start activates.
 */
#include "game/world/weapons/WorldUnitWeapon.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "game/world/units/IUnitStatAttackSetter.h"
#include "game/world/units/WorldUnitControl.h"
#include "game/world/weapons/WeaponTimelineMarkers.h"
#include "game/world/weapons/WorldUnitAttackTrigger.h"
#include "game/world/weapons/WorldUnitWeaponAimer.h"
#include "game/world/weapons/WorldUnitWeaponReloader.h"

namespace varnholt {

void WorldUnitWeapon::Reflect(engine::Reflector<WorldUnitWeapon>& r) {
    r.Name("WorldUnitWeapon")
        .Field("pauseAimOnTrigger", &WorldUnitWeapon::_pauseAimOnTrigger)
        .Field("control", &WorldUnitWeapon::_control)
        .Operation("SetAttackValuesBasedOnLevel", &WorldUnitWeapon::SetAttackValuesBasedOnLevel)
        .Operation("SetActive", &WorldUnitWeapon::SetActive)
        .Operation("SetInactive", &WorldUnitWeapon::SetInactive)
        .Operation("TryTrigger", &WorldUnitWeapon::TryTrigger)
        .Operation("SetPauseAllAimingOnTrigger", &WorldUnitWeapon::SetPauseAllAimingOnTrigger)
        .Operation("PauseAllAiming", &WorldUnitWeapon::PauseAllAiming);
}

void WorldUnitWeapon::Awake() {
    _director = GetComponent<engine::TimelinePlayer>();
    _reloader = GetComponent<WorldUnitWeaponReloader>();
    // Gathered once: an aimer added later is missed by PauseAllAiming, though a pause marker can
    // still reach it through the director's references.
    for (WorldUnitWeaponAimer* aimer :
         gameObject()->GetComponentsInChildren<WorldUnitWeaponAimer>(true))
        _aimers.emplace_back(aimer);
}

void WorldUnitWeapon::Start() {
    if (WorldUnitControl* control = _control.get()) control->ActivateStoredType();
}

// Belongs before Start, which activates whatever type is stored at that moment.
void WorldUnitWeapon::SetUp(eWorldUnitControlType controlType, int level) {
    SetAttackValuesBasedOnLevel(level);
    if (WorldUnitControl* control = _control.get()) control->SetStoredControlType(controlType);
}

void WorldUnitWeapon::SetAttackValuesBasedOnLevel(int level) {
    for (IUnitStatAttackSetter* setter :
         gameObject()->GetComponentsInChildren<IUnitStatAttackSetter>(true))
        setter->SetAttackValues(level);
}

// Tries at once instead of waiting for the next physics step.
void WorldUnitWeapon::SetActive() {
    _isActive = true;
    TryTrigger();
}

// Stops new attempts only; a timeline already running plays on and its remaining markers still
// fire.
void WorldUnitWeapon::SetInactive() { _isActive = false; }

void WorldUnitWeapon::FixedUpdate() {
    if (_isActive) TryTrigger();
}

void WorldUnitWeapon::TryTrigger() {
    if (WorldUnitWeaponReloader* reloader = _reloader.get()) {
        if (reloader->IsRecharging()) return;
        // Recharging begins as the timeline starts, not when its last shot is fired, so the
        // sequence runs within the reload time. Without a reloader nothing holds a call back, and
        // each one restarts the timeline from 0.
        reloader->SetRecharging();
    }
    // Nothing here resumes the aimers afterwards; a pause marker with `isPaused` false in the
    // timeline does that.
    if (_pauseAimOnTrigger) PauseAllAiming();
    if (engine::TimelinePlayer* director = _director.get()) director->Restart(0);
}

void WorldUnitWeapon::PauseAllAiming() {
    for (const auto& aimer : _aimers)
        if (aimer) aimer->SetPause(true);
}

// References are looked up in the director that sent the marker. One that resolves to nothing is
// skipped and the rest of the list still runs; markers of other kinds are ignored.
void WorldUnitWeapon::OnNotify(engine::TimelinePlayer& origin, const engine::TimelineMarker& marker,
                               const engine::TimelineTrack*) {
    if (const auto* fire = dynamic_cast<const TimelineWeaponTriggerMarker*>(&marker)) {
        for (const engine::TimelineReference& reference : fire->weaponTriggers)
            if (auto* trigger = origin.Resolve<WorldUnitAttackTrigger>(reference))
                trigger->Trigger();
    } else if (const auto* pause = dynamic_cast<const TimelineWeaponAimerPauseMarker*>(&marker)) {
        for (const engine::TimelineReference& reference : pause->weaponAimers)
            if (auto* aimer = origin.Resolve<WorldUnitWeaponAimer>(reference))
                aimer->SetPause(pause->isPaused);
    }
}

}  // namespace varnholt
