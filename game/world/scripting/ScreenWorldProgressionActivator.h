// An activator that completes (a dialogue closed, a timeline stopped, objectives met): its
// completion switches the next steps on and the current ones off, in authored order, each
// told that this activator's group caused it.
#pragma once

#include <vector>

#include "engine/core/life.h"
#include "game/world/scripting/ScreenWorldActivator.h"

namespace varnholt {

class ScreenWorldProgressionActivator : public ScreenWorldActivator {
public:
    static void Reflect(engine::Reflector<ScreenWorldProgressionActivator>& r);

    const std::vector<engine::Ref<ScreenWorldActivatorGroup>>& completeActivateGroups() const {
        return _completeActivateGroups;
    }
    const std::vector<engine::Ref<ScreenWorldActivatorGroup>>& completeDeactivateGroups() const {
        return _completeDeactivateGroups;
    }
    // Also how debug mode skips a step.
    void TriggerComplete();

private:
    std::vector<engine::Ref<ScreenWorldActivatorGroup>> _completeActivateGroups;
    std::vector<engine::Ref<ScreenWorldActivatorGroup>> _completeDeactivateGroups;
};

}  // namespace varnholt
