#include "game/demo/DemoSceneBuilder.h"

#include "engine/assets/reflection.h"
#include "engine/render/display.h"
#include "game/demo/DemoScene.h"

namespace varnholt {

void DemoSceneBuilder::Reflect(engine::Reflector<DemoSceneBuilder>& r) {
    r.Name("DemoSceneBuilder");
}

void DemoSceneBuilder::Awake() {
    // Health bars are drawn through the running display's canvas pass, when there is one.
    engine::Display* display = engine::Display::current();
    DemoScene::Build(gameObject()->world(), display ? &display->renderer() : nullptr);
}

}  // namespace varnholt
