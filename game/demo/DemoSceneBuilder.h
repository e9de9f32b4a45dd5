// Builds the demo sea scene when it comes alive, so the demo can be shown as a catalogued scene
// ("Demo"): `varnholt --scene Demo --screenshot demo.png`.
#pragma once

#include "engine/assets/fwd.h"
#include "engine/core/component.h"

namespace varnholt {

class DemoSceneBuilder : public engine::Component {
public:
    static void Reflect(engine::Reflector<DemoSceneBuilder>& r);

protected:
    void Awake() override;
};

// Once at start-up, before the demo scene is loaded; harmless when repeated.
void RegisterDemoTypes();

}  // namespace varnholt
