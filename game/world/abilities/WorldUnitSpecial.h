// A user ship's rechargeable special. It starts full; every frame below full it gains frame
// time ÷ `rechargeRate` and reports the new charge. Activating spends the whole charge and
// fires the special's attack, which the template binds to `activatedEvent`; asking before it
// is full does nothing.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/defs/UnitInfos.h"

namespace engine {
template <class T>
class Reflector;
}  // namespace engine

namespace varnholt {

class WorldUnitSpecial : public engine::Component {
public:
    static void Reflect(engine::Reflector<WorldUnitSpecial>& r);

    engine::Event<float> chargeChangedEvent;
    engine::Event<> activatedEvent;

    const UnitSpecialInfo& specialInfo() const { return _specialInfo; }
    float specialChargeAmount() const { return _specialChargeAmount; }

    void TryActivate();
    void Activate();

protected:
    void Update() override;

private:
    UnitSpecialInfo _specialInfo;
    float _specialChargeAmount = 1;
};

}  // namespace varnholt
