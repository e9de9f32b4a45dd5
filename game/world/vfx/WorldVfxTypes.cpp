/*
 * Registers this module's component types with the engine in one call, which has to come before
 * scene or template files that use them are read.
 */
#include "game/world/vfx/WorldVfxTypes.h"

#include "engine/assets/reflection.h"
#include "game/world/vfx/CollisionColliderListener.h"
#include "game/world/vfx/ParticalSystemStoppedListener.h"
#include "game/world/vfx/PlayAudioSfx.h"
#include "game/world/vfx/RotateOverTime.h"
#include "game/world/vfx/ScrollingUVs.h"
#include "game/world/vfx/TriggerColliderListener.h"
#include "game/world/vfx/Vfx.h"
#include "game/world/vfx/VfxController.h"
#include "game/world/vfx/WorldLandmass.h"
#include "game/world/vfx/WorldSea.h"

namespace varnholt {

// A component added to this module needs a line here as well as its own Reflect, which supplies
// its name and authored fields.
void RegisterWorldVfxTypes() {
    engine::RegisterType<CollisionColliderListener>();
    engine::RegisterType<TriggerColliderListener>();
    engine::RegisterType<ParticalSystemStoppedListener>();
    engine::RegisterType<VfxController>();
    engine::RegisterType<Vfx>();
    engine::RegisterType<WorldLandmass>();
    engine::RegisterType<WorldSea>();
    engine::RegisterType<RotateOverTime>();
    engine::RegisterType<ScrollingUVs>();
    engine::RegisterType<PlayAudioSfx>();
}

}  // namespace varnholt
