/*
 * Subscribes in Awake to the particle system on the same object and raises its own stoppedEvent
 * whenever that system stops.
 */
#include "game/world/vfx/ParticalSystemStoppedListener.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"

namespace varnholt {

void ParticalSystemStoppedListener::Reflect(engine::Reflector<ParticalSystemStoppedListener>& r) {
    r.Name("ParticalSystemStoppedListener")
        .Event("stoppedEvent", &ParticalSystemStoppedListener::stoppedEvent);
}

void ParticalSystemStoppedListener::Awake() {
    // Without a particle system nothing is subscribed, and the component stays silent.
    if (auto* ps = GetComponent<engine::ParticleSystem>())
        ps->stoppedEvent.Subscribe(this, [this] { stoppedEvent.Invoke(); });
}

}  // namespace varnholt
