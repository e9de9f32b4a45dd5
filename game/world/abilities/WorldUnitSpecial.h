// A user ship's rechargeable special. It starts full; every frame below full it gains frame
// time ÷ `rechargeRate` and reports the new charge. Activating spends the whole charge, fires
// the first attack trigger below it and raises `activatedEvent`; asking before it is full does
// nothing. Its control switches between the player's button and the AI's use of it.
#pragma once

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/life.h"
#include "game/defs/UnitInfos.h"
#include "game/defs/UserInfo.h"

namespace varnholt {

class WorldUnitAttackTrigger;
class WorldUnitControl;

class WorldUnitSpecial : public engine::Component {
public:
    static void Reflect(engine::Reflector<WorldUnitSpecial>& r);

    engine::Event<float> chargeChangedEvent;
    engine::Event<> activatedEvent;

    const UnitSpecialInfo& specialInfo() const { return _specialInfo; }
    float specialChargeAmount() const { return _specialChargeAmount; }
    WorldUnitControl* control() const { return _control.get(); }
    WorldUnitAttackTrigger* attackTrigger() const { return _attackTrigger.get(); }

    // Every attack setter below the special takes `level` (the ship's unit level), then the
    // control stores the type, which it switches to when the special starts.
    void SetUp(eWorldUnitControlType controlType, int level);
    void SetAttackValuesBasedOnLevel(int level);
    void TryActivate();
    void Activate();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    UnitSpecialInfo _specialInfo;
    engine::Ref<WorldUnitControl> _control;
    engine::Ref<WorldUnitAttackTrigger> _attackTrigger;
    float _specialChargeAmount = 1;
};

}  // namespace varnholt
