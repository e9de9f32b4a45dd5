#include "game/setup/AutoSailor.h"

#include <limits>
#include <optional>

#include "engine/nav/nav_mesh.h"
#include "game/world/ScreenWorldPlunder.h"
#include "game/world/items/ScreenWorldItemController.h"
#include "game/world/items/WorldItem.h"
#include "game/world/units/ScreenWorldUnitController.h"
#include "game/world/units/WorldUnitNpc.h"
#include "game/world/units/WorldUnitUser.h"

namespace varnholt {

namespace {
// A corner closer than this counts as reached: the stick points on to the next one.
constexpr float kCornerReach = 3;

// The direction on the sea plane from `from` towards `to`, or zero.
engine::Vector3 FlatDirection(engine::Vector3 from, engine::Vector3 to) {
    engine::Vector3 d = to - from;
    d.y = 0;
    return d.sqrMagnitude() > 1e-6f ? d.normalized() : engine::Vector3();
}
}  // namespace

engine::Vector3 AutoSailor::RouteHeading(engine::Vector3 from, engine::Vector3 to) {
    const engine::NavMesh* mesh = engine::NavMesh::active();
    // No mesh, or the ship off it: straight on, as a person would steer.
    if (!mesh || !mesh->CalculatePath(from, to, _route)) return FlatDirection(from, to);
    for (const engine::Vector3& corner : _route.corners) {
        engine::Vector3 d = corner - from;
        d.y = 0;
        if (d.sqrMagnitude() > kCornerReach * kCornerReach) return FlatDirection(from, corner);
    }
    return FlatDirection(from, to);
}

void AutoSailor::Join(ScreenWorldPlunder* world) {
    _world = world;
    if (!_horizontal.registered()) {
        engine::VirtualInput::Register(_horizontal);
        engine::VirtualInput::Register(_vertical);
    }
    ScreenWorldUnitController* units = world->unitController();
    if (!units) return;
    _npcKilled = {units->npcKilledEvent,
                  [this](WorldUnitNpc* npc) { _gunner.NpcKilledHandler(npc); }};
    _playerKilled = {units->playerKilledEvent, [this](WorldUnitUser*) { ++_deaths; }};
}

void AutoSailor::Steer(ScreenWorldPlunder* world) {
    ++_frames;
    if (!world || world->worldStatus() == eScreenWorldStatus::None) return;
    if (_world.get() != world) Join(world);
    ScreenWorldUnitController* units = world->unitController();
    WorldUnitUser* player = units ? units->playerUnit() : nullptr;
    engine::Vector3 heading;
    bool playing = world->worldStatus() == eScreenWorldStatus::Playing;
    if (player && playing) {
        float nearest = std::numeric_limits<float>::max();
        engine::Vector3 from = player->position();
        std::optional<engine::Vector3> target;
        auto consider = [&](engine::Vector3 place) {
            engine::Vector3 to = place - from;
            to.y = 0;
            if (to.sqrMagnitude() < nearest) {
                nearest = to.sqrMagnitude();
                target = place;
            }
        };
        for (WorldUnitNpc* npc : units->npcUnits()) consider(npc->position());
        // With no ship to chase, the treasure lying about (a channel laid out to be gathered).
        if (!target && world->itemController())
            for (WorldItem* item : world->itemController()->items())
                consider(item->transform().position());
        if (target) heading = RouteHeading(from, *target);
    }
    engine::Vector3 fight;
    if (playing && units)
        fight = _gunner.Fight(player, units->npcUnits());
    else
        _gunner.Rest();
    if (fight.sqrMagnitude() > 0) heading = fight;
    _horizontal.SetValue(heading.x);
    _vertical.SetValue(heading.z);
}

std::string AutoSailor::Summary(int battles, int items, int score) const {
    return "frames=" + std::to_string(_frames) + " battles=" + std::to_string(battles) +
           " sunk=" + std::to_string(_gunner.sunk()) + " deaths=" + std::to_string(_deaths) +
           " shots=" + std::to_string(_gunner.shots()) +
           " specials=" + std::to_string(_gunner.specials()) + " items=" + std::to_string(items) +
           " score=" + std::to_string(score);
}

}  // namespace varnholt
