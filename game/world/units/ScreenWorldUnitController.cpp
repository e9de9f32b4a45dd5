/*
 * Turns the spawn points' requests into live ships and keeps the lists of those ships. While
 * enabled, a request creates a ship, sets it up, lists it and links it to its point; a despawn
 * request or the ship's own killed event takes it off the list and gives it back. The player's
 * ship is also held in _playerUnit, which decides whether the player events are raised. NPC spawn
 * points switched on through this class are remembered separately, so that switching on or off
 * twice does nothing.
 */
#include "game/world/units/ScreenWorldUnitController.h"

#include <algorithm>

#include "engine/physics/physics_world.h"
#include "game/app/AssetLoader.h"
#include "game/defs/UnitDefs.h"
#include "game/world/units/WorldUnitNpcSpawnPoint.h"
#include "game/world/units/WorldUnitUserSpawnPoint.h"
#include "game/world/weapons/BattlePhysicsLayers.h"

namespace varnholt {

namespace {
// Keeps the order of the remaining entries and does nothing when the item is absent.
template <class T>
void Erase(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}
}  // namespace

// The points are gathered once, so one added below this object later is not subscribed to.
void ScreenWorldUnitController::Awake() {
    _userSpawnPoints = gameObject()->GetComponentsInChildren<WorldUnitUserSpawnPoint>(true);
    _npcSpawnPoints = gameObject()->GetComponentsInChildren<WorldUnitNpcSpawnPoint>(true);
    // The ships' ranges and shots meet only what they are for.
    if (engine::PhysicsWorld* physics = engine::PhysicsWorld::current())
        BattlePhysicsLayers::ApplyCollisions(*physics);
}

// Each subscription is scoped and lives in a list, so emptying the lists in OnDisable ends them.
// Enabling again then subscribes once per point instead of twice.
void ScreenWorldUnitController::OnEnable() {
    for (WorldUnitUserSpawnPoint* point : _userSpawnPoints) {
        _userSpawnRequests.emplace_back(point->requestSpawnEvent, [this, point](auto*) {
            // The point's user and position are read when the request comes, not when the
            // subscription is made. Link skips a ship that could not be created.
            Link(point, CreateUser(point->userInfo(), point->transform().position(),
                                   point->transform().rotation()));
        });
        _userDespawnRequests.emplace_back(point->requestDespawnEvent,
                                          [this](auto*, WorldUnitUser* unit) { RemoveUser(unit); });
    }
    for (WorldUnitNpcSpawnPoint* point : _npcSpawnPoints) {
        _npcSpawnRequests.emplace_back(point->requestSpawnEvent, [this, point](auto*) {
            // Worked out at each request, so later spawns follow the balanced level of that
            // moment: a level of 12 with an offset of -2 gives 10.
            int level = UnitDefs::npc().GetNpcBalancedLevel() + point->unitLevelOffset();
            Link(point, CreateNpc(point->unitInfo(), point->targetGroup(), level,
                                  point->transform().position(), point->transform().rotation()));
        });
        _npcDespawnRequests.emplace_back(point->requestDespawnEvent,
                                         [this](auto*, WorldUnitNpc* unit) { RemoveNpc(unit); });
    }
}

void ScreenWorldUnitController::OnDisable() {
    _userSpawnRequests.clear();
    _userDespawnRequests.clear();
    _npcSpawnRequests.clear();
    _npcDespawnRequests.clear();
}

// RemoveNpc and RemoveUser erase from the very lists being emptied, so the loops take the last
// entry until none is left; a range loop would be invalidated. They end because the create methods
// never list a null ship.
void ScreenWorldUnitController::OnDestroy() {
    while (!_npcUnits.empty()) RemoveNpc(_npcUnits.back());
    while (!_userUnits.empty()) RemoveUser(_userUnits.back());
}

void ScreenWorldUnitController::ApplyUserDataToUserSpawnPoints(
    const std::vector<UserInfo>& userInfos) {
    // The shorter list sets the limit: three users and two points give two ships.
    for (size_t i = 0; i < userInfos.size() && i < _userSpawnPoints.size(); ++i) {
        // The user goes in first, because activation raises the spawn request whose handler reads
        // it back from the point.
        _userSpawnPoints[i]->SetUserInfo(userInfos[i]);
        _userSpawnPoints[i]->SetActive(true);
    }
}

WorldUnitUser* ScreenWorldUnitController::CreateUser(const UserInfo& userInfo,
                                                     engine::Vector3 position,
                                                     engine::Quaternion rotation) {
    // An unknown unit id or a failed instantiation returns null before anything is listed or
    // raised.
    const UnitUserInfo* ship = UnitDefs::user().GetUnitInfo(userInfo.unitId());
    if (!ship) return nullptr;
    auto* unit = AssetLoader::InstantiateObject<WorldUnitUser>(ship->worldTemplateReference(),
                                                               position, rotation, &transform());
    if (!unit) return nullptr;
    unit->SetUp(userInfo);
    unit->killedEvent.Subscribe(this, [this](WorldUnitUser* u) { UserKilledHandler(u); });
    _userUnits.push_back(unit);
    if (userInfo.IsPlayer()) {
        // Set before playerCreatedEvent, so listeners that ask playerUnit() get the new ship. They
        // run before this method returns, and so before the ship is linked to its spawn point.
        _playerUnit = unit;
        unit->specialChargeChangedEvent.Subscribe(
            this, [this](float charge) { playerSpecialChargeChangedEvent.Invoke(charge); });
        playerCreatedEvent.Invoke(unit);
    }
    return unit;
}

// Used for despawning as well as sinking. The ship leaves the list and _playerUnit is cleared
// before playerRemovedEvent, so listeners no longer find it here.
void ScreenWorldUnitController::RemoveUser(WorldUnitUser* userUnit) {
    if (!userUnit) return;
    Erase(_userUnits, userUnit);
    bool isPlayer = _playerUnit.get() == userUnit;
    AssetLoader::ReleaseInstantiate(userUnit->gameObject());
    if (isPlayer) {
        _playerUnit = nullptr;
        playerRemovedEvent.Invoke(userUnit);
    }
}

void ScreenWorldUnitController::UserKilledHandler(WorldUnitUser* unit) {
    // Must be read first, since RemoveUser clears _playerUnit. For the player, playerRemovedEvent
    // therefore comes before playerKilledEvent.
    bool isPlayer = _playerUnit.get() == unit;
    RemoveUser(unit);
    if (isPlayer) playerKilledEvent.Invoke(unit);
}

WorldUnitNpc* ScreenWorldUnitController::CreateNpc(const UnitNpcInfo* unitNpcInfo,
                                                   eUnitTargetGroup unitTargetGroup, int unitLevel,
                                                   engine::Vector3 position,
                                                   engine::Quaternion rotation) {
    if (!unitNpcInfo) return nullptr;
    auto* unit = AssetLoader::InstantiateObject<WorldUnitNpc>(unitNpcInfo->worldTemplateReference(),
                                                              position, rotation, &transform());
    if (!unit) return nullptr;
    unit->SetUp(unitNpcInfo, unitLevel, unitTargetGroup);
    unit->killedEvent.Subscribe(this, [this](WorldUnitNpc* u) { NpcKilledHandler(u); });
    // Listed before the event, so npcUnitCount() already includes the new ship for its listeners.
    _npcUnits.push_back(unit);
    npcSpawnedEvent.Invoke(unit);
    return unit;
}

// Raises no event, so a despawned NPC is not reported as killed.
void ScreenWorldUnitController::RemoveNpc(WorldUnitNpc* npcUnit) {
    if (!npcUnit) return;
    Erase(_npcUnits, npcUnit);
    AssetLoader::ReleaseInstantiate(npcUnit->gameObject());
}

void ScreenWorldUnitController::NpcKilledHandler(WorldUnitNpc* unit) {
    // Removal comes first: when the last NPC sinks, listeners of npcKilledEvent see npcUnitCount()
    // at 0.
    RemoveNpc(unit);
    npcKilledEvent.Invoke(unit);
}

void ScreenWorldUnitController::SetNpcSpawnPointsActive(
    const std::vector<WorldUnitNpcSpawnPoint*>& spawnPoints) {
    for (WorldUnitNpcSpawnPoint* point : spawnPoints) SetNpcSpawnPointActive(point);
}

void ScreenWorldUnitController::SetNpcSpawnPointActive(WorldUnitNpcSpawnPoint* spawnPoint) {
    // A point already switched on here is left as it is, which keeps it in the list once.
    if (std::find(_npcActiveSpawnPoints.begin(), _npcActiveSpawnPoints.end(), spawnPoint) !=
        _npcActiveSpawnPoints.end())
        return;
    spawnPoint->SetActive(false);
    _npcActiveSpawnPoints.push_back(spawnPoint);
}

void ScreenWorldUnitController::SetNpcSpawnPointsInactive(
    const std::vector<WorldUnitNpcSpawnPoint*>& spawnPoints, bool isClearOccupied) {
    for (WorldUnitNpcSpawnPoint* point : spawnPoints)
        SetNpcSpawnPointInactive(point, isClearOccupied);
}

void ScreenWorldUnitController::SetNpcSpawnPointInactive(WorldUnitNpcSpawnPoint* spawnPoint,
                                                         bool isClearOccupied) {
    auto it = std::find(_npcActiveSpawnPoints.begin(), _npcActiveSpawnPoints.end(), spawnPoint);
    // Points that were not switched on through this class are left alone, even if they are active
    // by other means.
    if (it == _npcActiveSpawnPoints.end()) return;
    spawnPoint->SetInactive(isClearOccupied);
    _npcActiveSpawnPoints.erase(it);
}

}  // namespace varnholt
