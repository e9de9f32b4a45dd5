// The time a weapon needs between shots. Counts down on game time; tells when it starts and
// when it has finished recharging.
#pragma once

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace varnholt {

class WorldUnitWeaponReloader : public engine::Component {
public:
    static void Reflect(engine::Reflector<WorldUnitWeaponReloader>& r);

    engine::Event<bool> rechargeChangedEvent;  // true: recharged

    float rechargeDuration() const { return _rechargeDuration; }
    float rechargeCountdown() const { return _rechargeCountdown; }
    bool IsRecharging() const;
    void SetRecharging();

protected:
    void Update() override;

private:
    float _rechargeDuration = 1;
    float _rechargeCountdown = 0;
};

}  // namespace varnholt
