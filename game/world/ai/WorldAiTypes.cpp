/*
 * Registers the component types with the engine's reflection in a single call. The list reaches
 * beyond this folder, as WorldUnitBaseHealth comes from the units folder. A new AI component gets
 * its line here so that scene and template files can name it.
 */
#include "game/world/ai/WorldAiTypes.h"

#include "engine/assets/reflection.h"
#include "game/world/ai/NavMeshRandomPointGenerator.h"
#include "game/world/ai/WorldUnitBaseAIChaseTarget.h"
#include "game/world/ai/WorldUnitBaseAIFollowDefaultPath.h"
#include "game/world/ai/WorldUnitBaseAIFollowRandomPath.h"
#include "game/world/ai/WorldUnitBaseTarget.h"
#include "game/world/ai/WorldUnitTargeting.h"
#include "game/world/units/WorldUnitBaseHealth.h"

namespace varnholt {

void RegisterWorldAiTypes() {
    engine::RegisterType<NavMeshRandomPointGenerator>();
    engine::RegisterType<WorldUnitBaseAIChaseTarget>();
    engine::RegisterType<WorldUnitBaseAIFollowDefaultPath>();
    engine::RegisterType<WorldUnitBaseAIFollowRandomPath>();
    engine::RegisterType<WorldUnitBaseHealth>();
    engine::RegisterType<WorldUnitBaseTarget>();
    engine::RegisterType<WorldUnitTargeting>();
}

}  // namespace varnholt
