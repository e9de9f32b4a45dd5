// The automatic player's hand on the helm: in a battle it steers the player's ship towards the
// nearest NPC ship (or, with none, the nearest treasure) through the named movement axes, round
// the islands along the navigation mesh, holding a stick of its own as the on-screen one would,
// takes the course its gunner asks for once in a fight, and counts what happened for the run's
// summary line.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/input/virtual_input.h"
#include "engine/nav/nav_mesh.h"
#include "game/setup/AutoGunner.h"
#include "game/world/movement/WorldUnitBasePlayerInput.h"

namespace varnholt {

class ScreenWorldPlunder;
class WorldUnitNpc;
class WorldUnitUser;

class AutoSailor {
public:
    AutoSailor() = default;
    AutoSailor(const AutoSailor&) = delete;

    // Once a frame, after everything else.
    void Steer(ScreenWorldPlunder* world);
    // "frames=F battles=B sunk=K deaths=D shots=S specials=X items=I score=P", with the
    // battles, items and score that the battle log counted.
    std::string Summary(int battles, int items, int score) const;
    // The stick's direction on the sea plane from `from` towards `to`: at the next corner of
    // the route along the active navigation mesh that is not yet reached; straight with no
    // mesh or when `from` is off it.
    engine::Vector3 RouteHeading(engine::Vector3 from, engine::Vector3 to);

private:
    void Join(ScreenWorldPlunder* world);

    engine::VirtualAxis _horizontal{WorldUnitBasePlayerInput::kAxisHorizontal};
    engine::VirtualAxis _vertical{WorldUnitBasePlayerInput::kAxisVertical};
    AutoGunner _gunner;
    engine::Ref<ScreenWorldPlunder> _world;
    engine::NavMeshPath _route;  // kept: its corners' storage is reused every frame
    engine::ScopedSubscription<WorldUnitNpc*> _npcKilled;
    engine::ScopedSubscription<WorldUnitUser*> _playerKilled;
    long long _frames = 0;
    int _deaths = 0;
};

}  // namespace varnholt
