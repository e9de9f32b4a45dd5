#include "game/setup/AutoSailor.h"

#include <limits>
#include <optional>

#include "engine/core/time.h"
#include "engine/nav/nav_mesh.h"
#include "game/world/ScreenWorldPlunder.h"
#include "game/world/ai/WorldPause.h"
#include "game/world/ai/WorldUnitBaseTarget.h"
#include "game/world/items/ScreenWorldItemController.h"
#include "game/world/items/WorldItem.h"
#include "game/world/units/ScreenWorldUnitController.h"
#include "game/world/units/WorldUnitBase.h"
#include "game/world/units/WorldUnitNpc.h"
#include "game/world/units/WorldUnitUser.h"

namespace varnholt {

namespace {
// A corner closer than this counts as reached: the stick points on to the next one.
constexpr float kCornerReach = 3;
// Treasure this near is gathered before the next ship is sought out.
constexpr float kTreasureReach = 40;
// In a fight the helm makes for a point this far along the gunner's course, round any land;
// when land lies there it turns off the course by the least of these (degrees) that finds water.
constexpr float kFightLookAhead = 8;
constexpr float kCourseTurns[] = {0, 30, -30, 60, -60, 90, -90, 135, -135};
// A point is on open water when the navigation mesh lies within this of it.
constexpr float kOnWater = 0.5f;

// The direction on the sea plane from `from` towards `to`, or zero.
engine::Vector3 FlatDirection(engine::Vector3 from, engine::Vector3 to) {
    engine::Vector3 d = to - from;
    d.y = 0;
    return d.sqrMagnitude() > 1e-6f ? d.normalized() : engine::Vector3();
}

float FlatDistance(engine::Vector3 from, engine::Vector3 to) {
    engine::Vector3 d = to - from;
    d.y = 0;
    return d.magnitude();
}
}  // namespace

engine::Vector3 AutoSailor::CourseHeading(engine::Vector3 from, engine::Vector3 course) {
    const engine::NavMesh* mesh = engine::NavMesh::active();
    if (!mesh) return course;
    // The course itself, else the smallest turn off it that leads onto open water.
    for (float turn : kCourseTurns) {
        engine::Vector3 way = engine::Quaternion::Euler(0, turn, 0) * course;
        engine::Vector3 ahead = from + way * kFightLookAhead, onWater;
        if (!mesh->SamplePosition(ahead, kOnWater, onWater) ||
            FlatDistance(ahead, onWater) > kOnWater)
            continue;
        engine::Vector3 heading = RouteHeading(from, onWater);
        return heading.sqrMagnitude() > 0 ? heading : way;
    }
    return course;
}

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
    std::optional<Aim> target;
    if (player && playing) {
        target = NearestTreasure(player, kTreasureReach);
        if (!target) target = NearestEnemy(player);
        if (!target) target = NearestTreasure(player, std::numeric_limits<float>::max());
        if (target) heading = RouteHeading(player->position(), target->place);
    }
    engine::Vector3 fight;
    if (playing && units)
        fight = _gunner.Fight(player, units->npcUnits());
    else
        _gunner.Rest();
    bool fighting = fight.sqrMagnitude() > 0;
    if (player && fighting) heading = CourseHeading(player->position(), fight);
    if (player && playing && !WorldPause::isPaused())
        KeepHeadway(player, target, fighting, heading);
    else if (!player || !playing)
        _headway.Reset();
    _horizontal.SetValue(heading.x);
    _vertical.SetValue(heading.z);
}

void AutoSailor::KeepHeadway(WorldUnitUser* player, const std::optional<Aim>& target, bool fighting,
                             engine::Vector3& heading) {
    bool wasBackingOff = _headway.isBackingOff();
    _headway.Watch(player->position(), target ? target->what : nullptr,
                   target ? target->distance : 0, fighting, engine::Time::deltaTime());
    if (!_headway.isBackingOff()) return;
    // Held fast: turn the stern's way, as hard as the stick goes, and keep to that course
    // while turning.
    if (!wasBackingOff) {
        engine::Vector3 bow = player->rotation() * engine::Vector3::forward();
        _backOffCourse = FlatDirection(bow, engine::Vector3());
    }
    heading = CourseHeading(player->position(), _backOffCourse);
}

std::optional<AutoSailor::Aim> AutoSailor::NearestEnemy(WorldUnitUser* player) const {
    ScreenWorldUnitController* units = _world.get() ? _world->unitController() : nullptr;
    if (!units) return std::nullopt;
    std::optional<Aim> nearest;
    float best = std::numeric_limits<float>::max();
    for (WorldUnitNpc* npc : units->npcUnits()) {
        if (_headway.IsGivenUp(npc)) continue;
        float d = FlatDistance(player->position(), npc->position());
        if (d < best) {
            best = d;
            nearest = Aim{npc->position(), npc, d};
        }
    }
    return nearest;
}

std::optional<AutoSailor::Aim> AutoSailor::NearestTreasure(WorldUnitUser* player,
                                                           float reach) const {
    ScreenWorldItemController* items = _world.get() ? _world->itemController() : nullptr;
    if (!items) return std::nullopt;
    WorldUnitBase* hull = player->Base();
    const WorldUnitBaseTarget* own = hull ? hull->target() : nullptr;
    std::optional<Aim> nearest;
    float best = reach;
    for (WorldItem* item : items->items()) {
        // Treasure already drawn to another ship is theirs.
        if (item->state() == eItemState::Gathering && item->gatherTarget() != own) continue;
        if (_headway.IsGivenUp(item)) continue;
        engine::Vector3 place = item->transform().position();
        float d = FlatDistance(player->position(), place);
        if (d < best) {
            best = d;
            nearest = Aim{place, item, d};
        }
    }
    return nearest;
}

std::string AutoSailor::Summary(int battles, int items, int score) const {
    return "frames=" + std::to_string(_frames) + " battles=" + std::to_string(battles) +
           " sunk=" + std::to_string(_gunner.sunk()) + " deaths=" + std::to_string(_deaths) +
           " shots=" + std::to_string(_gunner.shots()) +
           " specials=" + std::to_string(_gunner.specials()) + " items=" + std::to_string(items) +
           " score=" + std::to_string(score);
}

}  // namespace varnholt
