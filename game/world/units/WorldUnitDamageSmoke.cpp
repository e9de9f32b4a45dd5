/*
 * Turns a ship's smoke on and off as its hit points change, listening to the health component
 * found above it.
 */
#include "game/world/units/WorldUnitDamageSmoke.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "game/world/units/WorldUnitBaseHealth.h"

namespace varnholt {

void WorldUnitDamageSmoke::Reflect(engine::Reflector<WorldUnitDamageSmoke>& r) {
    r.Name("WorldUnitDamageSmoke")
        .Field("hpPercentageRequired", &WorldUnitDamageSmoke::_hpPercentageRequired)
        .Field("smoke", &WorldUnitDamageSmoke::_smoke);
}

void WorldUnitDamageSmoke::Awake() {
    _health = gameObject()->GetComponentInParent<WorldUnitBaseHealth>(true);
    if (WorldUnitBaseHealth* health = _health.get())
        health->hpChangedEvent.Subscribe(this, [this](float, int) { HpChangedHandler(); });
}

void WorldUnitDamageSmoke::HpChangedHandler() {
    engine::ParticleSystem* smoke = _smoke.get();
    WorldUnitBaseHealth* health = _health.get();
    if (!smoke || !health) return;
    // With a maximum of 200 and 0.5 required, 100 hit points smoke and 101 do not. At 0 the smoke
    // stops, because a dead ship no longer counts as hurt.
    bool hurt = health->hp() > 0 && health->percentage() <= _hpPercentageRequired;
    // Play and Stop are called only on a change, so repeated hits leave running smoke alone.
    if (hurt && !smoke->isPlaying()) smoke->Play();
    if (!hurt && smoke->isPlaying()) smoke->Stop();
}

}  // namespace varnholt
