#include "game/world/vfx/TriggerColliderListener.h"

#include "engine/assets/reflection.h"

namespace varnholt {

void TriggerColliderListener::Reflect(engine::Reflector<TriggerColliderListener>& r) {
    r.Name("TriggerColliderListener")
        .Event("enterEvent", &TriggerColliderListener::enterEvent)
        .Event("exitEvent", &TriggerColliderListener::exitEvent);
}

}  // namespace varnholt
