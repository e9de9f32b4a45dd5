/*
 * Probes each ship's position for land colliders and reports the ships that have newly come to lie
 * inside one. FindAground is a query without state; Check compares its answer with the list kept
 * from the previous call, counts and logs the ships that were not in it, then keeps the new list.
 */
#include "game/setup/AgroundCheck.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/physics_world.h"
#include "game/app/DebugEx.h"
#include "game/app/DebugLoggerChannels.h"
#include "game/world/units/ScreenWorldUnitController.h"
#include "game/world/units/WorldUnitNpc.h"
#include "game/world/units/WorldUnitUser.h"

namespace varnholt {

namespace {
// Small against any ship, so a ship's centre counts and a hull touching the shore does not.
constexpr float kProbeRadius = 0.05f;

bool IsInsideLand(engine::PhysicsWorld& physics, const WorldUnit& unit, uint32_t land) {
    engine::Vector3 p = unit.position();
    // The probe sits at height 0 whatever the unit's own y is.
    p.y = 0;  // the sea plane
    return !physics.OverlapSphere(p, kProbeRadius, land, engine::QueryTriggerInteraction::Ignore)
                .empty();
}
}  // namespace

std::vector<WorldUnit*> AgroundCheck::FindAground(const ScreenWorldUnitController& units) {
    std::vector<WorldUnit*> aground;
    engine::PhysicsWorld* physics = engine::PhysicsWorld::current();
    if (!physics) return aground;
    uint32_t land = engine::PhysicsLayers::GetMask({kLandLayerName});
    for (WorldUnitUser* user : units.userUnits())
        if (IsInsideLand(*physics, *user, land)) aground.push_back(user);
    for (WorldUnitNpc* npc : units.npcUnits())
        if (IsInsideLand(*physics, *npc, land)) aground.push_back(npc);
    return aground;
}

void AgroundCheck::Check(const ScreenWorldUnitController* units) {
    // A null controller counts as no ship aground, which also empties the remembered list.
    std::vector<WorldUnit*> now = units ? FindAground(*units) : std::vector<WorldUnit*>();
    for (WorldUnit* unit : now) {
        bool known =
            std::any_of(_aground.begin(), _aground.end(),
                        [unit](const engine::Ref<WorldUnit>& r) { return r.get() == unit; });
        if (known) continue;
        ++_agroundCount;
        engine::Vector3 p = unit->position();
        char where[64];
        std::snprintf(where, sizeof where, "(%.1f, %.1f)", p.x, p.z);
        DebugEx::LogError(DebugLoggerChannels::kDebug, "autoplay: " + unit->gameObject()->name() +
                                                           " is inside land at " + where);
    }
    // The list is replaced, not extended, so a ship now afloat drops out. A ship that is aground,
    // aground, afloat and aground over four calls raises the count by 2.
    _aground.assign(now.begin(), now.end());
}

}  // namespace varnholt
