/*
 * Registers the component classes of the specials module with the engine's type registry, so that
 * scene and template files can name them. A new component of this module that files refer to needs
 * its own line here.
 */
#include "game/world/specials/WorldSpecialsTypes.h"

#include "engine/assets/reflection.h"
#include "game/world/specials/CollisionColliderListener.h"
#include "game/world/specials/WorldUnitAttackAreaExpand.h"
#include "game/world/specials/WorldUnitAttackBoost.h"
#include "game/world/specials/WorldUnitSpecial.h"
#include "game/world/specials/WorldUnitSpecialPlayerInput.h"

namespace varnholt {

void RegisterWorldSpecialsTypes() {
    engine::RegisterType<CollisionColliderListener>();
    engine::RegisterType<WorldUnitAttackAreaExpand>();
    engine::RegisterType<WorldUnitAttackBoost>();
    engine::RegisterType<WorldUnitSpecial>();
    engine::RegisterType<WorldUnitSpecialPlayerInput>();
}

}  // namespace varnholt
