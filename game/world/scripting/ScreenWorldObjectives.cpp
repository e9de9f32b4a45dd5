/*
 * Registers the base objective and its two spawn-point kinds with the reflector. Both kinds bind
 * the same two inherited members, but each publishes the threshold under its own field name, one
 * for units and one for items, so authored data must use the name that belongs to its type.
 */
#include "engine/assets/reflection.h"
#include "game/world/scripting/ScreenWorldObjective.h"
#include "game/world/scripting/ScreenWorldObjectiveDepleteSpawnPoint.h"

namespace varnholt {

void ScreenWorldObjective::Reflect(engine::Reflector<ScreenWorldObjective>& r) {
    // Activate and Deactivate are virtual, so calling them through these member pointers still
    // runs a derived objective's override.
    r.Name("ScreenWorldObjective")
        .Operation("Activate", &ScreenWorldObjective::Activate)
        .Operation("Deactivate", &ScreenWorldObjective::Deactivate)
        .Operation("Complete", &ScreenWorldObjective::Complete);
}

void ScreenWorldObjectiveDepleteUnitNpcSpawnPoint::Reflect(
    engine::Reflector<ScreenWorldObjectiveDepleteUnitNpcSpawnPoint>& r) {
    // The fields are protected members of the template base, so they have to be named through the
    // derived class to be accessible here.
    r.Name("ScreenWorldObjectiveDepleteUnitNpcSpawnPoint")
        .Base<ScreenWorldObjective>()
        .Field("useGlobalSpawnPointCount",
               &ScreenWorldObjectiveDepleteUnitNpcSpawnPoint::_useGlobalSpawnPointCount)
        .Field("completeOnRemainingUnitCount",
               &ScreenWorldObjectiveDepleteUnitNpcSpawnPoint::_completeOnRemainingCount);
}

void ScreenWorldObjectiveDepleteItemSpawnPoint::Reflect(
    engine::Reflector<ScreenWorldObjectiveDepleteItemSpawnPoint>& r) {
    r.Name("ScreenWorldObjectiveDepleteItemSpawnPoint")
        .Base<ScreenWorldObjective>()
        .Field("useGlobalSpawnPointCount",
               &ScreenWorldObjectiveDepleteItemSpawnPoint::_useGlobalSpawnPointCount)
        .Field("completeOnRemainingItemCount",
               &ScreenWorldObjectiveDepleteItemSpawnPoint::_completeOnRemainingCount);
}

}  // namespace varnholt
