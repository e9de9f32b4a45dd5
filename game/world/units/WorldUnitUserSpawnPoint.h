// Where one captain's ship appears; it comes back kRespawnDelay seconds after it sinks.
#pragma once

#include "engine/assets/reflection.h"
#include "engine/core/event.h"
#include "game/defs/UserInfo.h"
#include "game/world/units/WorldSpawnPoint.h"
#include "game/world/units/WorldUnitUser.h"

namespace varnholt {

// Adds to the general spawn point the captain whose ship belongs here and the two subscriptions
// that last from Link to Unlink.
class WorldUnitUserSpawnPoint : public WorldSpawnPoint<WorldUnitUser> {
public:
    static constexpr float kRespawnDelay = 2.0f;

    const UserInfo& userInfo() const { return _userInfo; }
    void SetUserInfo(const UserInfo& userInfo) { _userInfo = userInfo; }

    void Link(WorldUnitUser* occupiedObj) override;
    void Unlink() override;

    static void Reflect(engine::Reflector<WorldUnitUserSpawnPoint>& r);

private:
    UserInfo _userInfo;
    // Both are reset in Unlink, so a ship that has left the point can no longer free it or start a
    // respawn.
    engine::ScopedSubscription<WorldUnitUser*> _killed;
    engine::ScopedSubscription<> _destroyed;
};

}  // namespace varnholt
