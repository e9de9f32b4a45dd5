/*
 * Passes trigger enter and exit on to subscribers, wrapping the other collider in a Ref.
 */
#include "game/world/vfx/TriggerColliderListener.h"

#include "engine/assets/reflection.h"
#include "engine/physics/collider.h"

namespace varnholt {

void TriggerColliderListener::Reflect(engine::Reflector<TriggerColliderListener>& r) {
    r.Name("TriggerColliderListener")
        .Event("enterEvent", &TriggerColliderListener::enterEvent)
        .Event("exitEvent", &TriggerColliderListener::exitEvent);
}

void TriggerColliderListener::OnTriggerEnter(engine::Collider& other) {
    // A subscriber may keep the Ref beyond this call and ask it later whether the collider still
    // exists.
    enterEvent.Invoke(engine::Ref<engine::Collider>(&other));
}

void TriggerColliderListener::OnTriggerExit(engine::Collider& other) {
    exitEvent.Invoke(engine::Ref<engine::Collider>(&other));
}

}  // namespace varnholt
