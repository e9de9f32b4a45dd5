/*
 * Keeps a ship's hit points between 0 and the maximum of its health values and turns reaching 0
 * into a single death. Values come from the authored field in Awake or from the level table later,
 * and both start the ship full. Each change is announced through hpChangedEvent before a death it
 * causes, so listeners see 0 hit points first and killedEvent after.
 */
#include "game/world/units/WorldUnitBaseHealth.h"

#include <algorithm>

#include "engine/assets/reflection.h"
#include "game/app/AssetLoader.h"

namespace varnholt {

void WorldUnitBaseHealth::Reflect(engine::Reflector<WorldUnitBaseHealth>& r) {
    r.Name("WorldUnitBaseHealth")
        .Field("levelCollectionInfoLoader", &WorldUnitBaseHealth::_levelCollectionInfoLoader)
        .Field("healthValues", &WorldUnitBaseHealth::_healthValues)
        .Field("vfxKill", &WorldUnitBaseHealth::_vfxKill)
        .Operation("SetHealthInfoLevel", &WorldUnitBaseHealth::SetHealthInfoLevel)
        .Operation("ApplyHealth", &WorldUnitBaseHealth::ApplyHealth)
        .Operation("FillHealth", &WorldUnitBaseHealth::FillHealth)
        .Operation("SetInvincibility", &WorldUnitBaseHealth::SetInvincibility)
        .Operation("Kill", &WorldUnitBaseHealth::Kill)
        .Event("hpChangedEvent", &WorldUnitBaseHealth::hpChangedEvent)
        .Event("killedEvent", &WorldUnitBaseHealth::killedEvent);
}

void WorldUnitBaseHealth::Awake() {
    if (_healthValues.hp <= 0) return;
    _hp = static_cast<float>(_healthValues.hp);
    _percentage = 1;
}

// Without a loader or a matching entry the present values and hit points stay untouched.
void WorldUnitBaseHealth::SetHealthInfoLevel(int level) {
    auto* loader = _levelCollectionInfoLoader.get();
    if (!loader) return;
    if (const auto* info = loader->GetInfo().GetInfoClosestToLevel(level))
        SetHealthValues(info->healthValues);
}

void WorldUnitBaseHealth::SetHealthValues(const UnitStatHealthValues& values) {
    _healthValues = values;
    _hp = static_cast<float>(values.hp);
    _percentage = 1;
    // New values make the ship able to die again; the invincibility counter is kept.
    _isKilled = false;
    hpChangedEvent.Invoke(_hp, maxHp());
}

void WorldUnitBaseHealth::ApplyHealth(float hpToApply) {
    if (hpToApply < 0 && _isInvincible > 0) return;
    // An amount of 0 raises no event but still reaches the death check below.
    if (hpToApply != 0) {
        int maximum = maxHp();
        // With a maximum of 200 and 150 left, -60 gives 90 and a percentage of 0.45; a further
        // -500 stops at 0 and leads to Kill.
        _hp = std::clamp(_hp + hpToApply, 0.0f, static_cast<float>(maximum));
        // A table without hit points would divide by zero: such a ship counts as spent.
        _percentage = maximum > 0 ? _hp / static_cast<float>(maximum) : 0;
        hpChangedEvent.Invoke(_hp, maximum);
    }
    if (_hp <= 0) Kill();
}

void WorldUnitBaseHealth::Kill() {
    if (_isKilled) return;
    // Set before the effect and the event, so a listener that hits or kills this ship again
    // returns at once instead of raising a second death.
    _isKilled = true;
    // The wreck keeps the hull's heading, so the ship seen sinking is the ship that was hit.
    if (!_vfxKill.empty())
        AssetLoader::InstantiateObject(_vfxKill, transform().position(), transform().rotation());
    killedEvent.Invoke();
}

}  // namespace varnholt
