/*
 * Registers the movement module's types with the engine, from paths and the ship's drive to the
 * input, path following and visual components. PlottedPathInfo is a plain record and not a
 * component, but WorldPath reflects a field of that type, so it is registered as well. A type
 * added to the module needs its own line here.
 */
#include "game/world/movement/WorldMovementTypes.h"

#include "engine/assets/reflection.h"
#include "game/world/movement/PlottedPathInfo.h"
#include "game/world/movement/WorldPath.h"
#include "game/world/movement/WorldUnitBaseMovement.h"
#include "game/world/movement/WorldUnitBaseMovementFollowPath.h"
#include "game/world/movement/WorldUnitBaseMovementPropulsion.h"
#include "game/world/movement/WorldUnitBaseMovementVisuals.h"
#include "game/world/movement/WorldUnitBasePlayerInput.h"

namespace varnholt {

void RegisterWorldMovementTypes() {
    engine::RegisterType<PlottedPathInfo>();
    engine::RegisterType<WorldPath>();
    engine::RegisterType<WorldUnitBaseMovement>();
    engine::RegisterType<WorldUnitBaseMovementPropulsion>();
    engine::RegisterType<WorldUnitBasePlayerInput>();
    engine::RegisterType<WorldUnitBaseMovementFollowPath>();
    engine::RegisterType<WorldUnitBaseMovementPropellerTurner>();
    engine::RegisterType<WorldUnitBaseMovementRudderAligner>();
    engine::RegisterType<WorldUnitBaseMovementVesselTilter>();
    engine::RegisterType<WorldUnitBaseMovementAnimatorSpeedSetter>();
    engine::RegisterType<WorldUnitBaseMovementTrail>();
}

}  // namespace varnholt
