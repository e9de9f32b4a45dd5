// A ship's hit points and death, on its hull. Damage is a negative amount; while the
// invincibility counter is above 0 it is ignored, healing is not. Kill ignores invincibility
// and leaves the kill effect (the sinking wreck) where the ship was; a ship dies once, so a
// second kill (or a hit on the dead) raises nothing.
#pragma once

#include "engine/assets/asset_reference.h"
#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/defs/InfoAssets.h"
#include "game/defs/UnitLoaders.h"
#include "game/world/units/IUnitStatHealthSetter.h"
#include "game/world/units/IWorldUnitHealth.h"

namespace varnholt {

class WorldUnitBaseHealth : public engine::Component,
                            public IUnitStatHealthSetter,
                            public IWorldUnitHealth {
public:
    static void Reflect(engine::Reflector<WorldUnitBaseHealth>& r);

    engine::Event<float, int> hpChangedEvent;  // hp, maximum
    engine::Event<> killedEvent;

    const UnitStatHealthValues& healthValues() const { return _healthValues; }
    float hp() const override { return _hp; }
    int maxHp() const { return _healthValues.hp; }
    float percentage() const { return _percentage; }
    int isInvincible() const { return _isInvincible; }

    // The entry of the health table closest to `level`, at full hit points.
    void SetHealthInfoLevel(int level) override;
    void SetHealthValues(const UnitStatHealthValues& values);
    void ApplyHealth(float hpToApply) override;
    void FillHealth() { ApplyHealth(static_cast<float>(maxHp()) - _hp); }
    // True adds one to the counter, false takes one.
    void SetInvincibility(bool value) { _isInvincible += value ? 1 : -1; }
    void Kill();
    bool IsDead() const { return _hp <= 0; }

protected:
    // Authored values without a level table start at full hit points.
    void Awake() override;

private:
    InfoRef<UnitStatHealthLevelCollectionInfoLoader> _levelCollectionInfoLoader;
    engine::AssetReference _vfxKill;
    UnitStatHealthValues _healthValues;
    float _hp = 0;
    float _percentage = 0;
    int _isInvincible = 0;
    bool _isKilled = false;
};

}  // namespace varnholt
