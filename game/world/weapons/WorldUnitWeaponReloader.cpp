/*
 * Runs a countdown that SetRecharging starts and Update finishes, with an event at both ends:
 * false at the start, true on the frame it runs out.
 */
#include "game/world/weapons/WorldUnitWeaponReloader.h"

#include "engine/assets/reflection.h"
#include "engine/core/time.h"

namespace varnholt {

void WorldUnitWeaponReloader::Reflect(engine::Reflector<WorldUnitWeaponReloader>& r) {
    r.Name("WorldUnitWeaponReloader")
        .Field("rechargeDuration", &WorldUnitWeaponReloader::_rechargeDuration)
        .Event("rechargeChangedEvent", &WorldUnitWeaponReloader::rechargeChangedEvent);
}

bool WorldUnitWeaponReloader::IsRecharging() const {
    return !engine::Mathf::Approximately(_rechargeCountdown, 0);
}

void WorldUnitWeaponReloader::SetRecharging() {
    _rechargeCountdown = _rechargeDuration;
    rechargeChangedEvent.Invoke(false);
}

void WorldUnitWeaponReloader::Update() {
    if (_rechargeCountdown <= 0) return;
    _rechargeCountdown -= engine::Time::deltaTime();
    if (_rechargeCountdown > 0) return;
    // The last step usually overshoots, for example 0.01 - 0.03 = -0.02. Setting exactly 0 is what
    // makes IsRecharging turn false, and it is done before listeners are told.
    _rechargeCountdown = 0;
    rechargeChangedEvent.Invoke(true);
}

}  // namespace varnholt
