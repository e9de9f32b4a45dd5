/*
 * Finds the health bar below this object and the canvas above that bar on waking, then gives the
 * canvas the main camera's matrix and pixel size on each update. The canvas is reached through the
 * bar, so without a bar Update does nothing.
 */
#include "game/world/hud/WorldUnitUI.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/world/hud/WorldUnitUIHealthBar.h"

namespace varnholt {

void WorldUnitUI::Reflect(engine::Reflector<WorldUnitUI>& r) {
    r.Name("WorldUnitUI").Operation("MarkAsChild", &WorldUnitUI::MarkAsChild);
}

void WorldUnitUINpc::Reflect(engine::Reflector<WorldUnitUINpc>& r) {
    r.Name("WorldUnitUINpc").Base<WorldUnitUI>();
}

void WorldUnitUI::Awake() {
    _healthBarUi = gameObject()->GetComponentInChildren<WorldUnitUIHealthBar>(true);
    WorldUnitUIHealthBar* bar = _healthBarUi.get();
    _canvas = bar ? bar->gameObject()->GetComponentInParent<engine::ui::Canvas>(true) : nullptr;
}

// Relies on the bar found in Awake; called earlier, it has no effect.
void WorldUnitUI::MarkAsChild() {
    if (WorldUnitUIHealthBar* bar = _healthBarUi.get()) bar->SetHideOnFull(true);
}

void WorldUnitUI::Update() {
    engine::Camera* camera = engine::Camera::main();
    engine::ui::Canvas* canvas = _canvas.get();
    if (!canvas || !camera) return;
    // The overlay canvas must not turn with the ship it hangs under.
    canvas->transform().SetRotation(engine::Quaternion::identity());
    // The product applies right to left: world to camera space, then projection. Swapping the
    // factors would misplace the labels.
    canvas->SetWorldCamera({camera->projectionMatrix() * camera->worldToCameraMatrix(), 0, 0,
                            static_cast<float>(camera->pixelWidth()),
                            static_cast<float>(camera->pixelHeight())});
}

}  // namespace varnholt
