/*
 * Runs the chain that follows a completed step. TriggerComplete calls Activate on one list of
 * groups and then Deactivate on the other, passing its own group as the cause each time.
 */
#include "game/world/scripting/ScreenWorldProgressionActivator.h"

#include "engine/assets/reflection.h"
#include "game/world/scripting/ScreenWorldActivatorGroup.h"

namespace varnholt {

void ScreenWorldProgressionActivator::Reflect(
    engine::Reflector<ScreenWorldProgressionActivator>& r) {
    r.Name("ScreenWorldProgressionActivator")
        .Base<ScreenWorldActivator>()
        .Field("completeActivateGroups", &ScreenWorldProgressionActivator::_completeActivateGroups)
        .Field("completeDeactivateGroups",
               &ScreenWorldProgressionActivator::_completeDeactivateGroups)
        .Operation("TriggerComplete", &ScreenWorldProgressionActivator::TriggerComplete);
}

// It does not test isActive, so the chain runs even for a step that was never switched on.
void ScreenWorldProgressionActivator::TriggerComplete() {
    // Copies and a reference to the cause: the chain may destroy or re-enter this activator.
    auto activate = _completeActivateGroups;
    auto deactivate = _completeDeactivateGroups;
    engine::Ref<ScreenWorldActivatorGroup> cause(group());
    for (const auto& g : activate)
        if (g) g->Activate(cause.get());
    // A group in both lists gets Activate first and Deactivate last.
    for (const auto& g : deactivate)
        if (g) g->Deactivate(cause.get());
}

}  // namespace varnholt
