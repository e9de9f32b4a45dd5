// The automatic player's hand on the helm: in a battle it steers the player's ship to treasure
// lying within reach that no other ship is drawing in, else towards the nearest NPC ship (or,
// with none, the nearest treasure anywhere) through the named movement axes, round the islands
// along the navigation mesh, holding a stick of its own as the on-screen one would; once in a
// fight it takes the course its gunner asks for, also round the land. What it gets no nearer to
// it gives up for a while, and held fast against land it turns away first; and it counts what
// happened for the run's summary line.
#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/input/virtual_input.h"
#include "engine/nav/nav_mesh.h"
#include "game/setup/AutoGunner.h"
#include "game/setup/AutoSailorHeadway.h"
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

    // The stick's direction for a `course` on the sea plane: towards a point a little way along
    // it (or, with land there, along the least turn off it that finds water), by the route round
    // any land in between; the course itself with no mesh.
    engine::Vector3 CourseHeading(engine::Vector3 from, engine::Vector3 course);

private:
    // What the helm makes for: where it is, the item or ship, and how far off.
    struct Aim {
        engine::Vector3 place;
        engine::Component* what;
        float distance;
    };

    void Join(ScreenWorldPlunder* world);
    // Gives up what the ship gets no nearer to and, held fast, turns `heading` away.
    void KeepHeadway(WorldUnitUser* player, const std::optional<Aim>& target, bool fighting,
                     engine::Vector3& heading);
    // The nearest enemy not given up.
    std::optional<Aim> NearestEnemy(WorldUnitUser* player) const;
    // The nearest treasure within `reach` that is neither given up nor drawn to another ship.
    std::optional<Aim> NearestTreasure(WorldUnitUser* player, float reach) const;

    engine::VirtualAxis _horizontal{WorldUnitBasePlayerInput::kAxisHorizontal};
    engine::VirtualAxis _vertical{WorldUnitBasePlayerInput::kAxisVertical};
    AutoGunner _gunner;
    AutoSailorHeadway _headway;
    engine::Vector3 _backOffCourse;
    engine::Ref<ScreenWorldPlunder> _world;
    engine::NavMeshPath _route;  // kept: its corners' storage is reused every frame
    engine::ScopedSubscription<WorldUnitNpc*> _npcKilled;
    engine::ScopedSubscription<WorldUnitUser*> _playerKilled;
    long long _frames = 0;
    int _deaths = 0;
};

}  // namespace varnholt
