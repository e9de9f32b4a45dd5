/*
 * Draws a unit's hit points as two fills and a number. Awake looks up to the unit and down again
 * to its health, then subscribes to changes; Start draws the first state, since the event reports
 * only later changes. Both paths end in SetFill, which also decides whether the holder is shown.
 */
#include "game/world/hud/WorldUnitUIHealthBar.h"

#include <cmath>
#include <string>

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/world/units/WorldUnit.h"
#include "game/world/units/WorldUnitBaseHealth.h"

namespace varnholt {

namespace {
constexpr float kFullTolerance = 1e-4f;
}  // namespace

void WorldUnitUIHealthBar::Reflect(engine::Reflector<WorldUnitUIHealthBar>& r) {
    r.Name("WorldUnitUIHealthBar")
        .Field("holderObj", &WorldUnitUIHealthBar::_holderObj)
        .Field("fillImage", &WorldUnitUIHealthBar::_fillImage)
        .Field("fillOverlayImage", &WorldUnitUIHealthBar::_fillOverlayImage)
        .Field("hpNumber", &WorldUnitUIHealthBar::_hpNumber)
        .Field("hideOnFull", &WorldUnitUIHealthBar::_hideOnFull)
        .Operation("SetHideOnFull", &WorldUnitUIHealthBar::SetHideOnFull);
}

void WorldUnitUIHealthBar::Awake() {
    auto* unit = gameObject()->GetComponentInParent<WorldUnit>(true);
    _health =
        unit ? unit->gameObject()->GetComponentInChildren<WorldUnitBaseHealth>(true) : nullptr;
    if (WorldUnitBaseHealth* health = _health.get())
        health->hpChangedEvent.Subscribe(this, [this](float hp, int maxHp) { SetFill(hp, maxHp); });
}

void WorldUnitUIHealthBar::Start() {
    // A maximum of zero means there is nothing to draw yet, so the bar waits for the change event.
    if (WorldUnitBaseHealth* health = _health.get(); health && health->maxHp() > 0)
        SetFill(health->hp(), health->maxHp());
}

bool WorldUnitUIHealthBar::isShown() const {
    engine::GameObject* holder = _holderObj.get();
    return holder && holder->activeSelf();
}

float WorldUnitUIHealthBar::fill() const {
    engine::ui::Image* image = _fillImage.get();
    return image ? image->fillAmount() : 0;
}

void WorldUnitUIHealthBar::Show(bool value) {
    if (engine::GameObject* holder = _holderObj.get()) holder->SetActive(value);
}

void WorldUnitUIHealthBar::SetFill(float hp, int maxHp) {
    Show(!(_hideOnFull && hp >= static_cast<float>(maxHp)));
    // 50 of 200 gives 0.25; a zero maximum gives an empty bar instead of a division by zero.
    float fill = maxHp > 0 ? hp / static_cast<float>(maxHp) : 0;
    if (engine::ui::Image* image = _fillImage.get()) image->SetFillAmount(fill);
    if (engine::ui::Image* image = _fillOverlayImage.get()) image->SetFillAmount(fill);
    // Rounded up, so 0.3 hit points read as 1 and the number is not 0 while any remain.
    if (engine::ui::Text* text = _hpNumber.get())
        text->SetText(std::to_string(static_cast<int>(std::ceil(hp))));
}

void WorldUnitUIHealthBar::SetHideOnFull(bool value) {
    _hideOnFull = value;
    // No hit points are stored here, so fullness is read back from the fill image, with a
    // tolerance for rounding. Without that image fill() is 0 and the bar is shown.
    Show(!(value && std::fabs(fill() - 1) < kFullTolerance));
}

}  // namespace varnholt
