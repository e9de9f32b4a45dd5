/*
 * Implements three switches that pass a step's on and off to a target: the activator's own object,
 * a referenced component or a user-interface transition. The first two also switch their target
 * off at the beginning of their life, the object in Start and the component in Awake, while the
 * transition is left alone until a step acts. A missing component or transition makes its switch
 * do nothing.
 */
#include "game/world/scripting/ScreenWorldSwitchActivators.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "game/screens/ScreenElementTransition.h"

namespace varnholt {

void ScreenWorldSceneObjectActivator::Reflect(
    engine::Reflector<ScreenWorldSceneObjectActivator>& r) {
    r.Name("ScreenWorldSceneObjectActivator").Base<ScreenWorldActivator>();
}

void ScreenWorldSceneObjectActivator::Start() {
    // The test matters when a step activates this switch before Start runs; without it the object
    // just shown would be hidden again.
    if (!isActive()) gameObject()->SetActive(false);
}

void ScreenWorldSceneObjectActivator::OnActivate(ScreenWorldActivatorGroup*) {
    gameObject()->SetActive(true);
}

void ScreenWorldSceneObjectActivator::OnDeactivate(ScreenWorldActivatorGroup*) {
    gameObject()->SetActive(false);
}

void ScreenWorldComponentActivator::Reflect(engine::Reflector<ScreenWorldComponentActivator>& r) {
    r.Name("ScreenWorldComponentActivator")
        .Base<ScreenWorldActivator>()
        .Field("component", &ScreenWorldComponentActivator::_component);
}

void ScreenWorldComponentActivator::Awake() {
    // As with the scene object, a component that a step has already enabled must not be switched
    // off here.
    if (!isActive())
        if (engine::Component* target = _component.get()) target->SetEnabled(false);
}

void ScreenWorldComponentActivator::OnActivate(ScreenWorldActivatorGroup*) {
    if (engine::Component* target = _component.get()) target->SetEnabled(true);
}

void ScreenWorldComponentActivator::OnDeactivate(ScreenWorldActivatorGroup*) {
    if (engine::Component* target = _component.get()) target->SetEnabled(false);
}

void ScreenWorldElementTransitionActivator::Reflect(
    engine::Reflector<ScreenWorldElementTransitionActivator>& r) {
    r.Name("ScreenWorldElementTransitionActivator")
        .Base<ScreenWorldActivator>()
        .Field("isSetAutoControlledOnActivate",
               &ScreenWorldElementTransitionActivator::_isSetAutoControlledOnActivate)
        .Field("transition", &ScreenWorldElementTransitionActivator::_transition);
}

void ScreenWorldElementTransitionActivator::OnActivate(ScreenWorldActivatorGroup*) {
    ScreenElementTransition* target = _transition.get();
    if (!target) return;
    // The flag is set before the transition begins, so TransitionIn already runs under it. It is
    // written on each activation, whether true or false, and OnDeactivate leaves it as it is.
    target->SetAutoControlled(_isSetAutoControlledOnActivate);
    target->TransitionIn();
}

void ScreenWorldElementTransitionActivator::OnDeactivate(ScreenWorldActivatorGroup*) {
    if (ScreenElementTransition* target = _transition.get()) target->TransitionOut();
}

}  // namespace varnholt
