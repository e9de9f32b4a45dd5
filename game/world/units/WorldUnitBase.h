// The ship's hull: it hands the levels to the parts that carry level-dependent values, starts
// the stored control type on its first frame and reports the ship's death.
#pragma once

#include "engine/assets/reflection.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/defs/UserInfo.h"
#include "game/world/ai/UnitTargetGroup.h"

namespace engine {
class Rigidbody;
}

namespace varnholt {

class WorldUnitBaseHealth;
class WorldUnitBaseTarget;
class WorldUnitControl;

class WorldUnitBase : public engine::Component {
public:
    engine::Event<> killedEvent;

    WorldUnitControl* control() const { return _control.get(); }
    WorldUnitBaseHealth* health() const { return _health.get(); }
    engine::Rigidbody* rigidbody() const { return _rigidbody.get(); }
    WorldUnitBaseTarget* target() const { return _target.get(); }
    eUnitTargetGroup targetGroup() const;

    // Health, then movement, then attack setters among the hull's children; then the control
    // stores the type.
    virtual void SetUp(eWorldUnitControlType controlType, int healthLevel, int movementLevel,
                       int attackLevel);
    virtual void HealthKilledHandler() { killedEvent.Invoke(); }
    // The hull's target takes the group; then every part below the hull that must know its own
    // ship's target is given it.
    void SetTargetGroup(eUnitTargetGroup targetGroup);

    static void Reflect(engine::Reflector<WorldUnitBase>& r);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<WorldUnitControl> _control;
    engine::Ref<WorldUnitBaseHealth> _health;
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<WorldUnitBaseTarget> _target;
};

// Every part below `root` of interface I gets `level`.
template <class I, class F>
void ForEachSetter(engine::GameObject* root, F&& give) {
    if (!root) return;
    for (I* setter : root->GetComponentsInChildren<I>(true)) give(*setter);
}

}  // namespace varnholt
