// Passes the collisions of the body or colliders on its object on as events, so that parts
// elsewhere in the ship (or added for a while, as the boost does) can hear them.
#pragma once

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/physics/physics_types.h"

namespace varnholt {

class CollisionColliderListener : public engine::Component, public engine::ICollisionListener {
public:
    static void Reflect(engine::Reflector<CollisionColliderListener>& r);

    engine::Event<const engine::Collision&> enterEvent;
    engine::Event<const engine::Collision&> exitEvent;

    void OnCollisionEnter(const engine::Collision& collision) override {
        enterEvent.Invoke(collision);
    }
    void OnCollisionExit(const engine::Collision& collision) override {
        exitEvent.Invoke(collision);
    }
};

}  // namespace varnholt
