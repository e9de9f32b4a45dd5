// A script step's objective set: the objectives on its own object, armed while the step is on.
// Once every one of them has completed the set completes, and again whenever one completes
// after that while still armed.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/life.h"
#include "game/world/scripting/ScreenWorldProgressionActivator.h"

namespace varnholt {

class ScreenWorldObjective;

class ScreenWorldObjectiveCompleteActivator : public ScreenWorldProgressionActivator {
public:
    static void Reflect(engine::Reflector<ScreenWorldObjectiveCompleteActivator>& r);

    const std::vector<engine::Ref<ScreenWorldObjective>>& objectives() const { return _objectives; }
    const std::vector<ScreenWorldObjective*>& completedObjectives() const {
        return _completedObjectives;
    }

protected:
    void Awake() override;
    void OnActivate(ScreenWorldActivatorGroup* activatorGroup) override;
    void OnDeactivate(ScreenWorldActivatorGroup* activatorGroup) override;

private:
    void ObjectiveCompleteHandler(ScreenWorldObjective* objective);

    std::vector<engine::Ref<ScreenWorldObjective>> _objectives;
    std::vector<ScreenWorldObjective*> _completedObjectives;
    std::vector<engine::ScopedSubscription<ScreenWorldObjective*>> _completeLinks;
};

}  // namespace varnholt
