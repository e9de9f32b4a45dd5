// The AI's trigger finger: while it has a live target it alternates holding the automatic aim
// for `autoAimHoldDuration` seconds and letting go for `autoAimPressCooldownDuration` seconds.
#pragma once

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/life.h"

namespace varnholt {

class WorldUnitBaseTarget;

class WorldUnitWeaponAIInput : public engine::Component {
public:
    static void Reflect(engine::Reflector<WorldUnitWeaponAIInput>& r);

    engine::Event<> aimPressedEvent;
    engine::Event<> aimReleasedEvent;

    bool isAutoAimPressed() const { return _isAutoAimPressed; }
    float autoAimCountdown() const { return _autoAimCountdown; }
    WorldUnitBaseTarget* targetUnit() const { return _targetUnit.get(); }

    void SetTarget(engine::Ref<WorldUnitBaseTarget> target);
    void ClearTarget();
    void PressAutoAim();
    void ReleaseAutoAim();

protected:
    void Update() override;

private:
    void TryFlip();
    void Release();

    float _autoAimPressCooldownDuration = 1;
    float _autoAimHoldDuration = 0;
    engine::Ref<WorldUnitBaseTarget> _targetUnit;
    bool _isAutoAimPressed = false;
    float _autoAimCountdown = 0;
};

}  // namespace varnholt
