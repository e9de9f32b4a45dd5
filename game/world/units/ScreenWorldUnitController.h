// The arena's units: it creates a ship for each spawn request of its spawn points, keeps the
// live user and NPC ships, removes them when they sink or are despawned, and reports all of it
// to the world screen. The ships it creates are its own: instantiated below it, re-parented
// below their spawn point, given back when removed.
#pragma once

#include <vector>

#include "engine/assets/reflection.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/defs/UserInfo.h"
#include "game/world/ai/UnitTargetGroup.h"

namespace varnholt {

template <class T>
class WorldSpawnPoint;
class UnitNpcInfo;
class WorldUnitNpc;
class WorldUnitNpcSpawnPoint;
class WorldUnitUser;
class WorldUnitUserSpawnPoint;

class ScreenWorldUnitController : public engine::Component {
public:
    engine::Event<WorldUnitUser*> playerCreatedEvent;
    engine::Event<WorldUnitUser*> playerKilledEvent;
    engine::Event<WorldUnitUser*> playerRemovedEvent;
    engine::Event<float> playerSpecialChargeChangedEvent;
    engine::Event<WorldUnitNpc*> npcSpawnedEvent;
    engine::Event<WorldUnitNpc*> npcKilledEvent;

    WorldUnitUser* playerUnit() const { return _playerUnit.get(); }
    const std::vector<WorldUnitUser*>& userUnits() const { return _userUnits; }
    const std::vector<WorldUnitNpc*>& npcUnits() const { return _npcUnits; }
    int npcUnitCount() const { return static_cast<int>(_npcUnits.size()); }
    const std::vector<WorldUnitUserSpawnPoint*>& userSpawnPoints() const {
        return _userSpawnPoints;
    }
    const std::vector<WorldUnitNpcSpawnPoint*>& npcSpawnPoints() const { return _npcSpawnPoints; }

    // Spawn point i takes user i and spawns at once, while both last.
    void ApplyUserDataToUserSpawnPoints(const std::vector<UserInfo>& userInfos);
    WorldUnitUser* CreateUser(const UserInfo& userInfo, engine::Vector3 position,
                              engine::Quaternion rotation);
    void RemoveUser(WorldUnitUser* userUnit);
    WorldUnitNpc* CreateNpc(const UnitNpcInfo* unitNpcInfo, eUnitTargetGroup unitTargetGroup,
                            int unitLevel, engine::Vector3 position, engine::Quaternion rotation);
    void RemoveNpc(WorldUnitNpc* npcUnit);

    void SetNpcSpawnPointsActive(const std::vector<WorldUnitNpcSpawnPoint*>& spawnPoints);
    void SetNpcSpawnPointActive(WorldUnitNpcSpawnPoint* spawnPoint);
    void SetNpcSpawnPointsInactive(const std::vector<WorldUnitNpcSpawnPoint*>& spawnPoints,
                                   bool isClearOccupied);
    void SetNpcSpawnPointInactive(WorldUnitNpcSpawnPoint* spawnPoint, bool isClearOccupied);

    static void Reflect(engine::Reflector<ScreenWorldUnitController>& r) {
        r.Name("ScreenWorldUnitController");
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    template <class P, class U>
    static void Link(P* point, U* unit) {
        if (unit) point->Link(unit);
    }
    void UserKilledHandler(WorldUnitUser* unit);
    void NpcKilledHandler(WorldUnitNpc* unit);

    std::vector<WorldUnitUserSpawnPoint*> _userSpawnPoints;
    std::vector<WorldUnitNpcSpawnPoint*> _npcSpawnPoints;
    std::vector<WorldUnitNpcSpawnPoint*> _npcActiveSpawnPoints;
    std::vector<WorldUnitUser*> _userUnits;
    std::vector<WorldUnitNpc*> _npcUnits;
    engine::Ref<WorldUnitUser> _playerUnit;
    // Spawn and despawn requests, while enabled. A unit's own events end with the unit.
    template <class T>
    using SpawnPoint = WorldSpawnPoint<T>;
    std::vector<engine::ScopedSubscription<SpawnPoint<WorldUnitUser>*>> _userSpawnRequests;
    std::vector<engine::ScopedSubscription<SpawnPoint<WorldUnitUser>*, WorldUnitUser*>>
        _userDespawnRequests;
    std::vector<engine::ScopedSubscription<SpawnPoint<WorldUnitNpc>*>> _npcSpawnRequests;
    std::vector<engine::ScopedSubscription<SpawnPoint<WorldUnitNpc>*, WorldUnitNpc*>>
        _npcDespawnRequests;
};

}  // namespace varnholt
