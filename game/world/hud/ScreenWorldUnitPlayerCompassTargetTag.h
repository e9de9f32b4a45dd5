// Marks an enemy ship for the player's compass: the compass rings feel the collider on the
// tag's own object. Tells its listeners when it goes, since a sunk ship reports no exit.
#pragma once

#include "engine/assets/reflection.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace varnholt {

class ScreenWorldUnitPlayerCompassTargetTag : public engine::Component {
public:
    static void Reflect(engine::Reflector<ScreenWorldUnitPlayerCompassTargetTag>& r) {
        r.Name("ScreenWorldUnitPlayerCompassTargetTag");
    }

    engine::Event<ScreenWorldUnitPlayerCompassTargetTag*> destroyedEvents;

protected:
    void OnDestroy() override { destroyedEvents.Invoke(this); }
};

}  // namespace varnholt
