/*
 * Turns a live target into alternating press and release events. SetTarget and the per-frame
 * countdown both lead to TryFlip, which switches the pressed state once the countdown is spent.
 * PressAutoAim and Release each load the countdown for the phase they begin, so the two durations
 * set the rhythm.
 */
#include "game/world/weapons/WorldUnitWeaponAIInput.h"

#include "engine/assets/reflection.h"
#include "engine/core/time.h"
#include "game/world/ai/WorldUnitBaseTarget.h"

namespace varnholt {

void WorldUnitWeaponAIInput::Reflect(engine::Reflector<WorldUnitWeaponAIInput>& r) {
    r.Name("WorldUnitWeaponAIInput")
        .Field("autoAimPressCooldownDuration",
               &WorldUnitWeaponAIInput::_autoAimPressCooldownDuration)
        .Field("autoAimHoldDuration", &WorldUnitWeaponAIInput::_autoAimHoldDuration)
        .Operation("SetTarget", &WorldUnitWeaponAIInput::SetTarget)
        .Operation("ClearTarget", &WorldUnitWeaponAIInput::ClearTarget)
        .Operation("PressAutoAim", &WorldUnitWeaponAIInput::PressAutoAim)
        .Operation("ReleaseAutoAim", &WorldUnitWeaponAIInput::ReleaseAutoAim)
        .Event("aimPressedEvent", &WorldUnitWeaponAIInput::aimPressedEvent)
        .Event("aimReleasedEvent", &WorldUnitWeaponAIInput::aimReleasedEvent);
}

void WorldUnitWeaponAIInput::SetTarget(engine::Ref<WorldUnitBaseTarget> target) {
    _targetUnit = std::move(target);
    TryFlip();
}

void WorldUnitWeaponAIInput::ClearTarget() {
    _targetUnit.reset();
    // Release loads the cooldown into the countdown, so the zeroing below must come after it. With
    // the countdown at 0, the next SetTarget can press at once.
    if (_isAutoAimPressed) Release();
    _autoAimCountdown = 0;
}

void WorldUnitWeaponAIInput::Update() {
    if (_autoAimCountdown <= 0) return;
    _autoAimCountdown -= engine::Time::deltaTime();
    TryFlip();
}

void WorldUnitWeaponAIInput::TryFlip() {
    if (_autoAimCountdown > 0 || !_targetUnit || !_targetUnit->IsAlive()) return;
    if (_isAutoAimPressed)
        Release();
    else
        PressAutoAim();
}

void WorldUnitWeaponAIInput::PressAutoAim() {
    if (_isAutoAimPressed) return;
    _isAutoAimPressed = true;
    _autoAimCountdown = _autoAimHoldDuration;
    aimPressedEvent.Invoke();
    // With a hold of 0 the press and release both happen in this call. The flag is tested again
    // because a listener of the press may already have released.
    if (_autoAimCountdown <= 0 && _isAutoAimPressed) Release();
}

void WorldUnitWeaponAIInput::ReleaseAutoAim() {
    if (_isAutoAimPressed) Release();
}

void WorldUnitWeaponAIInput::Release() {
    _isAutoAimPressed = false;
    // Flag and countdown are set before the event, so listeners see the finished state.
    _autoAimCountdown = _autoAimPressCooldownDuration;
    aimReleasedEvent.Invoke();
}

}  // namespace varnholt
