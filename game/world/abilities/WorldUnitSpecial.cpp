#include "game/world/abilities/WorldUnitSpecial.h"

#include <algorithm>

#include "engine/assets/reflection.h"
#include "engine/core/time.h"

namespace varnholt {

void WorldUnitSpecial::Reflect(engine::Reflector<WorldUnitSpecial>& r) {
    r.Name("WorldUnitSpecial")
        .Field("specialInfo", &WorldUnitSpecial::_specialInfo)
        .Operation("TryActivate", &WorldUnitSpecial::TryActivate)
        .Operation("Activate", &WorldUnitSpecial::Activate)
        .Event("chargeChangedEvent", &WorldUnitSpecial::chargeChangedEvent)
        .Event("activatedEvent", &WorldUnitSpecial::activatedEvent);
}

void WorldUnitSpecial::Update() {
    if (_specialChargeAmount >= 1) return;
    // A rate of 0 (or less) recharges at once rather than dividing by zero.
    float rate = _specialInfo.rechargeRate();
    float gain = rate > 0 ? engine::Time::deltaTime() / rate : 1;
    _specialChargeAmount = std::min(_specialChargeAmount + gain, 1.0f);
    chargeChangedEvent.Invoke(_specialChargeAmount);
}

void WorldUnitSpecial::TryActivate() {
    if (_specialChargeAmount >= 1) Activate();
}

void WorldUnitSpecial::Activate() {
    _specialChargeAmount = 0;
    activatedEvent.Invoke();
    chargeChangedEvent.Invoke(0);
}

}  // namespace varnholt
