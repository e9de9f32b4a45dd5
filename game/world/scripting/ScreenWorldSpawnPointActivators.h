// Script switches for the spawn points below them: NPC ships and treasure appear (through each
// point's spawn effect, when it has one) and stop appearing, leaving what is already out there.
#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "game/world/items/WorldItemSpawnPoint.h"
#include "game/world/scripting/ScreenWorldActivator.h"
#include "game/world/units/WorldUnitNpcSpawnPoint.h"

namespace varnholt {

template <class TPoint>
class ScreenWorldSpawnPointActivator : public ScreenWorldActivator {
public:
    const std::vector<TPoint*>& spawnPoints() const { return _spawnPoints; }

protected:
    void Awake() override { _spawnPoints = gameObject()->GetComponentsInChildren<TPoint>(true); }
    void OnActivate(ScreenWorldActivatorGroup*) override {
        for (TPoint* point : _spawnPoints) point->SetActive(false);
    }
    void OnDeactivate(ScreenWorldActivatorGroup*) override {
        for (TPoint* point : _spawnPoints) point->SetInactive(false);
    }

private:
    std::vector<TPoint*> _spawnPoints;
};

class ScreenWorldNpcSpawnPointActivator
    : public ScreenWorldSpawnPointActivator<WorldUnitNpcSpawnPoint> {
public:
    static void Reflect(engine::Reflector<ScreenWorldNpcSpawnPointActivator>& r);
};

class ScreenWorldItemSpawnPointActivator
    : public ScreenWorldSpawnPointActivator<WorldItemSpawnPoint> {
public:
    static void Reflect(engine::Reflector<ScreenWorldItemSpawnPointActivator>& r);
};

}  // namespace varnholt
