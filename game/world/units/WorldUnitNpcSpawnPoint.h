// Where one NPC ship appears when the point is switched on. It never respawns by itself. A
// point below another NPC point is an escort: it sinks its own ship when the leader's sinks.
#pragma once

#include "engine/assets/reflection.h"
#include "engine/core/event.h"
#include "game/defs/InfoAssets.h"
#include "game/defs/UnitInfos.h"
#include "game/world/ai/UnitTargetGroup.h"
#include "game/world/movement/WorldPath.h"
#include "game/world/units/WorldSpawnPoint.h"
#include "game/world/units/WorldUnitNpc.h"

namespace varnholt {

class WorldUnitNpcSpawnPoint : public WorldSpawnPoint<WorldUnitNpc> {
public:
    engine::Event<> occupiedUnitKilledEvent;
    engine::Event<WorldUnitNpcSpawnPoint*> depletedEvent;

    const UnitNpcInfo* unitInfo() const { return _unitInfo.get(); }
    eUnitTargetGroup targetGroup() const { return _targetGroup; }
    int unitLevelOffset() const { return _unitLevelOffset; }
    WorldUnitNpcSpawnPoint* parentSpawnPoint() const { return _parentSpawnPoint.get(); }
    WorldPath* pathToFollow() const { return _pathToFollow.get(); }

    void Link(WorldUnitNpc* occupiedObj) override;
    void Unlink() override;
    void KillOccupiedUnit();

    static void Reflect(engine::Reflector<WorldUnitNpcSpawnPoint>& r);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { _parentKilled.Reset(); }

private:
    InfoRef<UnitNpcInfo> _unitInfo;
    eUnitTargetGroup _targetGroup = eUnitTargetGroup::Default;
    int _unitLevelOffset = 0;
    engine::Ref<WorldPath> _pathToFollow;
    engine::Ref<WorldUnitNpcSpawnPoint> _parentSpawnPoint;
    engine::ScopedSubscription<WorldUnitNpc*> _killed;
    engine::ScopedSubscription<> _destroyed;
    engine::ScopedSubscription<> _parentKilled;
};

}  // namespace varnholt
