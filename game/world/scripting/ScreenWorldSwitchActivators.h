// The plain switches of a script step: an object shown, a component enabled, a user-interface
// element transitioned in. The object and component kinds switch their target off when they
// start (unless a step already switched them on), so authored content begins switched off: the
// component kind when created, so a switch beside it that hides their object cannot keep it
// from doing so.
#pragma once

#include "engine/core/life.h"
#include "game/world/scripting/ScreenWorldActivator.h"

namespace varnholt {

class ScreenElementTransition;

// Shows and hides its own object.
class ScreenWorldSceneObjectActivator : public ScreenWorldActivator {
public:
    static void Reflect(engine::Reflector<ScreenWorldSceneObjectActivator>& r);

protected:
    void Start() override;
    void OnActivate(ScreenWorldActivatorGroup* activatorGroup) override;
    void OnDeactivate(ScreenWorldActivatorGroup* activatorGroup) override;
};

class ScreenWorldComponentActivator : public ScreenWorldActivator {
public:
    static void Reflect(engine::Reflector<ScreenWorldComponentActivator>& r);
    engine::Component* component() const { return _component.get(); }

protected:
    void Awake() override;
    void OnActivate(ScreenWorldActivatorGroup* activatorGroup) override;
    void OnDeactivate(ScreenWorldActivatorGroup* activatorGroup) override;

private:
    engine::Ref<engine::Component> _component;
};

class ScreenWorldElementTransitionActivator : public ScreenWorldActivator {
public:
    static void Reflect(engine::Reflector<ScreenWorldElementTransitionActivator>& r);
    ScreenElementTransition* transition() const { return _transition.get(); }

protected:
    void OnActivate(ScreenWorldActivatorGroup* activatorGroup) override;
    void OnDeactivate(ScreenWorldActivatorGroup* activatorGroup) override;

private:
    bool _isSetAutoControlledOnActivate = false;
    engine::Ref<ScreenElementTransition> _transition;
};

}  // namespace varnholt
