// Turns the trigger notifications of the colliders on its object into events that other
// components and authored bindings subscribe to (an item's gathering and collecting volumes).
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/life.h"
#include "engine/physics/physics_types.h"

namespace engine {
class Collider;
template <class T>
class Reflector;
}  // namespace engine

namespace varnholt {

class TriggerColliderListener : public engine::Component, public engine::ITriggerListener {
public:
    static void Reflect(engine::Reflector<TriggerColliderListener>& r);

    // With the other collider.
    engine::Event<engine::Ref<engine::Collider>> enterEvent;
    engine::Event<engine::Ref<engine::Collider>> exitEvent;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace varnholt
