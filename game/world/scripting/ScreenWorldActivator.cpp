/*
 * Guards the switching of one activator with a flag, so that the OnActivate and OnDeactivate hooks
 * of derived kinds run only on a real change.
 */
#include "game/world/scripting/ScreenWorldActivator.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "game/world/scripting/ScreenWorldActivatorGroup.h"

namespace varnholt {

void ScreenWorldActivator::Reflect(engine::Reflector<ScreenWorldActivator>& r) {
    r.Name("ScreenWorldActivator");
}

ScreenWorldActivatorGroup* ScreenWorldActivator::group() const {
    // The group is looked up on first use and kept; while none is found, each call searches again.
    if (!_group) _group = gameObject()->GetComponentInParent<ScreenWorldActivatorGroup>(true);
    return _group.get();
}

ScreenWorld* ScreenWorldActivator::screenWorld() const {
    ScreenWorldActivatorGroup* g = group();
    return g ? g->screenWorld() : nullptr;
}

void ScreenWorldActivator::Activate(ScreenWorldActivatorGroup* activatorGroup) {
    if (_isActive) return;
    _isActive = true;
    // Passes on the group that caused the change, which need not be the parent group.
    OnActivate(activatorGroup);
}

void ScreenWorldActivator::Deactivate(ScreenWorldActivatorGroup* activatorGroup) {
    if (!_isActive) return;
    _isActive = false;
    OnDeactivate(activatorGroup);
}

}  // namespace varnholt
