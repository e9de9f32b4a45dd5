// Passes the stop of the particle system on its object on as an event, for authored bindings
// that act when an effect has finished.
#pragma once

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace varnholt {

class ParticalSystemStoppedListener : public engine::Component {
public:
    static void Reflect(engine::Reflector<ParticalSystemStoppedListener>& r);

    engine::Event<> stoppedEvent;

protected:
    void Awake() override;
};

}  // namespace varnholt
