/*
 * Registers the NPC and item spawn-point switches under their own names; neither adds a field,
 * since the shared template finds its points among the child objects.
 */
#include "game/world/scripting/ScreenWorldSpawnPointActivators.h"

#include "engine/assets/reflection.h"

namespace varnholt {

void ScreenWorldNpcSpawnPointActivator::Reflect(
    engine::Reflector<ScreenWorldNpcSpawnPointActivator>& r) {
    r.Name("ScreenWorldNpcSpawnPointActivator").Base<ScreenWorldActivator>();
}

void ScreenWorldItemSpawnPointActivator::Reflect(
    engine::Reflector<ScreenWorldItemSpawnPointActivator>& r) {
    r.Name("ScreenWorldItemSpawnPointActivator").Base<ScreenWorldActivator>();
}

}  // namespace varnholt
