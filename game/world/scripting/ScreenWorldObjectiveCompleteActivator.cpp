/*
 * Completes a script step once each objective on the activator's own object has reported in. Awake
 * gathers the objectives, OnActivate subscribes to them and arms them, and each completion reaches
 * ObjectiveCompleteHandler, which calls the base class's TriggerComplete when the tally matches
 * the set. OnDeactivate drops the links and the tally, so the next activation counts from zero.
 */
#include "game/world/scripting/ScreenWorldObjectiveCompleteActivator.h"

#include <algorithm>

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "game/world/scripting/ScreenWorldObjective.h"

namespace varnholt {

void ScreenWorldObjectiveCompleteActivator::Reflect(
    engine::Reflector<ScreenWorldObjectiveCompleteActivator>& r) {
    r.Name("ScreenWorldObjectiveCompleteActivator").Base<ScreenWorldProgressionActivator>();
}

void ScreenWorldObjectiveCompleteActivator::Awake() {
    std::vector<ScreenWorldObjective*> found;
    gameObject()->GetComponents(found);
    _objectives.assign(found.begin(), found.end());
}

void ScreenWorldObjectiveCompleteActivator::OnActivate(ScreenWorldActivatorGroup*) {
    // Subscribing is a separate pass before arming, so an objective that completes inside its own
    // Activate is still heard.
    for (const auto& objective : _objectives)
        if (objective)
            _completeLinks.emplace_back(objective->completeEvent, [this](ScreenWorldObjective* o) {
                ObjectiveCompleteHandler(o);
            });
    for (const auto& objective : _objectives)
        if (objective) objective->Activate();
}

void ScreenWorldObjectiveCompleteActivator::OnDeactivate(ScreenWorldActivatorGroup*) {
    _completeLinks.clear();
    for (const auto& objective : _objectives)
        if (objective) objective->Deactivate();
    _completedObjectives.clear();
}

void ScreenWorldObjectiveCompleteActivator::ObjectiveCompleteHandler(
    ScreenWorldObjective* objective) {
    if (std::find(_completedObjectives.begin(), _completedObjectives.end(), objective) ==
        _completedObjectives.end())
        _completedObjectives.push_back(objective);
    // With three objectives, completions A, A, B leave the tally at 2, and C brings it to 3. An
    // empty set never gets here, since only an objective's event calls this handler.
    if (_completedObjectives.size() == _objectives.size()) TriggerComplete();
}

}  // namespace varnholt
