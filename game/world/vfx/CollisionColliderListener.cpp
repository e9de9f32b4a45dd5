/*
 * Gives the reflector the names of the enter and exit events; the forwarding itself is inline in
 * the class.
 */
#include "game/world/vfx/CollisionColliderListener.h"

#include "engine/assets/reflection.h"

namespace varnholt {

void CollisionColliderListener::Reflect(engine::Reflector<CollisionColliderListener>& r) {
    r.Name("CollisionColliderListener")
        .Event("enterEvent", &CollisionColliderListener::enterEvent)
        .Event("exitEvent", &CollisionColliderListener::exitEvent);
}

}  // namespace varnholt
